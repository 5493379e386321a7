/*
 * Runs the promotion sample in a window as its own program.
 */
#include "app/application.hpp"

int main() { return plosk::RunInWindow(plosk::StartScene::PromoSample); }
