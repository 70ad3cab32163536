// The leak checker of the development build asks the program for these, by reserved names.
// NOLINTBEGIN(bugprone-reserved-identifier, readability-identifier-naming)

/// SDL leaves its connection to the desktop's message bus open.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// NOLINTEND(bugprone-reserved-identifier, readability-identifier-naming)

#if WUMBLETS_DEVELOPMENT
/// Keeps libraries loaded. The tables that a graphics driver holds in its globals would look lost once it is gone.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
#endif
