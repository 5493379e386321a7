#pragma once

#include <optional>
#include <span>
#include <string>

#include "playerdata/records/answer_records.hpp"

// What the game will not take from its server or its table files. A table is taken whole or not at all, so that a
// bad one never replaces a sound one and its version is never recorded.
namespace plosk::TableCheck {

// Why a table answer cannot be used, or nothing. The tables it does not carry are taken from the table files, as they
// will be once it is applied, so that the levels and their boards are judged together.
std::optional<std::string> RefusalOf(const ResPacketLoadGameTable& answer);

// The quick checks of a table file, which is read at every start: a number option that holds no number, a level list
// without a level, or a coin pack that would take coins or money away.
std::optional<std::string> StoredRefusalOf(const ResPacketLoadGameTable& table);

}  // namespace plosk::TableCheck
