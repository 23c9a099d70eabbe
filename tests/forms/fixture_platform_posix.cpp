/*
 * Both hooks are empty: there is no version source to redirect here.
 */
#include "tests/forms/fixture_platform.h"

namespace orvane {

void UseTheTestProgramsVersion() {}
void RestoreTheVersionSource() {}

}  // namespace orvane
