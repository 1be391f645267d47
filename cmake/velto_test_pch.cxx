// Compiled only so that the test programs' shared precompiled header has an
// owner; the program itself is never run.
