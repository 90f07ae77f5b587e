// Alleen voor de fuzzbouw met clang 16. Clang 16 kan wat std::expected nodig heeft (voorwaardelijk
// triviale speciale lidfuncties), maar meldt dat nog niet via __cpp_concepts; libstdc++ 12 biedt
// <expected> daarom pas aan met deze aanpassing.
#pragma clang system_header
#undef __cpp_concepts
#define __cpp_concepts 202002L
