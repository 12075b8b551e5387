// Linked into the app and the tests in a sanitizer build: keeps the leak check to what is this project's doing.

// NOLINTBEGIN(bugprone-reserved-identifier)
/// Both leak a few bytes once, whatever their caller does.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n"
           "leak:QQuick3DEffect::updateSpatialNode\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
// NOLINTEND(bugprone-reserved-identifier)

/// Nothing is unloaded: what the globals of the graphics driver point at would then look leaked.
extern "C" int dlclose(void* /*library*/) noexcept {
    return 0;
}
