#pragma once

#include <string>
#include <vector>

#include "backend/answer_body.hpp"

namespace plosk::backend {

// Compresses answers for a client that asks for them so, each kept text once: the deflated form of a table's rows is
// kept beside them for as long as the table keeps that text, and an answer is stitched together from the deflated
// texts and its own short parts, stored as they are, into one gzip member. Compressing the rows of 1200 levels takes
// milliseconds, many times what sending them takes, so it is done only once a table is built.
class AnswerPacker {
 public:
  // The body as gzip, which unpacks to its text.
  std::string Pack(const AnswerBody& body);

 private:
  struct Packed {
    // Held here as the key, and let go once nobody else holds it.
    SharedText text;
    // A run of deflate blocks that ends on a whole byte and leaves the stream open.
    std::string deflated;
    unsigned long crc = 0;
  };

  const Packed& PackedOf(const SharedText& text);

  std::vector<Packed> kept;
};

}  // namespace plosk::backend
