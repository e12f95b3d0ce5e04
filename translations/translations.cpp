// The library that carries the programs' translations as resources (:/i18n/*.qm); it has no code
// of its own beyond this one symbol, which keeps the archive from being empty.
namespace demo {
int translationsCarried = 1;
} // namespace demo
