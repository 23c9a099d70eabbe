// What the form tests' fixture does differently per platform.
#pragma once

namespace orvane {

// The version the forms read is that of the test program itself, which carries the program's
// version resource on Windows (its files live in a folder of their own, so the path the forms
// see names no real executable). Elsewhere the version is fixed at build time: nothing to do.
void UseTheTestProgramsVersion();
void RestoreTheVersionSource();

}  // namespace orvane
