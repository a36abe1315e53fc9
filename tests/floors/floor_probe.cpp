// Compiled with the include folders of one floor of App: it finds the headers of its own floor
// and not those of the floor above it.
#if !__has_include(OWN)
#error "the floor does not see its own headers"
#endif
#if __has_include(ABOVE)
#error "the floor sees a header of the floor above it"
#endif
