// OBJ text of any content through the statement parser and part building
// (sequential and parallel alike): parts, or the documented conversion
// errors, never a crash or a read outside the lists.

#include <OBJBase_Parser.hxx>
#include <OBJ_ReaderParameters.hxx>

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, size_t theSize)
{
    std::istringstream aStream (std::string (reinterpret_cast<const char*> (theData), theSize));
    // A folder without libraries: "mtllib" statements find nothing.
    velto::internal::OBJBase_Parser aParser (aStream, velto::Base_UTF16String ("/nonexistent-obj-fuzz-folder/"));
    velto::OBJ_ReaderParameters     aParameters;
    aParameters.Impl()->myConcurrency = theSize % 2 == 0;
    try {
        aParser.Parse (velto::Base_ProgressStatus(), aParameters);
    } catch (const std::invalid_argument&) {
    } catch (const std::out_of_range&) {
    }
    return 0;
}
