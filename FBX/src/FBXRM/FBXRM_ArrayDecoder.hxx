#ifndef _FBXRM_ArrayDecoder_HeaderFile
#define _FBXRM_ArrayDecoder_HeaderFile

#include <FBXBase_Record.hxx>

#include <Base_DecompressionBudget.hxx>

#include <string>
#include <vector>

namespace velto {
namespace internal {

//! Decodes the pending arrays of a record tree: raw binary bytes are
//! copied, deflated ones inflated to exactly the declared length (more or
//! fewer bytes is an error, and storage grows only with what the stream
//! really yields) and text arrays parsed. Arrays are independent, so they
//! are decoded in parallel, large text arrays also in chunks.
class VELTO_EXPORT FBXRM_ArrayDecoder
{
public:
    //! Decodes every pending array under theRoot, the deflated ones within
    //! theBudget of the file that starts at theFileStart. Throws
    //! FBXBase_Error naming the record of the first array that cannot be
    //! decoded, or the array and the sizes past the budget. Bytes after an
    //! array's deflated data are a WARNING.
    static void Decode (FBXBase_Record& theRoot, bool theParallel, Base_DecompressionBudget& theBudget, const char* theFileStart);

    //! The same for the pending arrays of theRecords only (not of their
    //! children): those a reader takes, the others left pending and never
    //! inflated, so that they cost neither memory nor budget.
    static void Decode (const std::vector<FBXBase_Record*>& theRecords, bool theParallel, Base_DecompressionBudget& theBudget,
                        const char* theFileStart);

    //! The same within the budget's floor, for records not read from a file.
    static void Decode (FBXBase_Record& theRoot, bool theParallel);

    //! Decodes one pending array in place; false with a reason otherwise.
    //! theNote, when given, says how a text array's values differ from the
    //! count it declares (empty when they agree).
    static bool DecodeOne (FBXBase_Value& theValue, bool theParallel, std::string& theError, std::string* theNote = nullptr);

    //! One number token [theFirst, theLast) as a double, also the spellings
    //! of infinities and NaN some writers use ("1.#INF", "-1.#IND"); values
    //! too large for a double become infinite, too small ones zero.
    static bool ParseReal (const char* theFirst, const char* theLast, double& theValue);
};

} // namespace internal
} // namespace velto

#endif
