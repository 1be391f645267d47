// Fuzz target of the IGES formatter: any bytes parsed through the parser's
// byte-range entry and renumbered, written into a fresh folder with the
// deterministic date, read and written again, twice. The first write turns
// the input into the writer's own texts (rounded reals, labels without
// blanks, refused entities as their type number alone); from there on,
// writing must be a fixed point: the last two files are equal (unless they
// hold subnormal reals).
//
//   python3 IGES/fuzz/iges_seeds.py <corpus folder>
//   build/fuzz/fuzz/fuzz_IGESRoundTrip -dict=IGES/fuzz/IGESParse.dict \
//       -rss_limit_mb=2048 -timeout=10 -max_total_time=600 <corpus folder>

#include <Base_ProgressScope.hxx>
#include <Base_ProgressStatus.hxx>
#include <Base_ReaderParameters.hxx>
#include <IGES_WriterParameters.hxx>
#include <IGESBase_Model.hxx>
#include <IGESRM_Parser.hxx>
#include <IGESWM_Formatter.hxx>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <unistd.h>

namespace {

typedef std::shared_ptr<velto::internal::IGESBase_Model> ModelPtr;

ModelPtr Parse (const char* theData, size_t theSize, bool theConcurrent)
{
    std::shared_ptr<velto::internal::Base_ReaderParametersImpl> aParameters =
        std::make_shared<velto::internal::Base_ReaderParametersImpl>();
    aParameters->myConcurrency = theConcurrent;
    ModelPtr aModel = std::make_shared<velto::internal::IGESBase_Model>();
    velto::internal::IGESRM_Parser aParser (aModel, velto::Base_ProgressStatus(), aParameters);
    if (!aParser.Parse (theData, theSize)) {
        return ModelPtr();
    }
    // Numbered 1, 3, 5, ... as the writer's model filler numbers entities.
    ModelPtr aDense = std::make_shared<velto::internal::IGESBase_Model>();
    aDense->unitFactor = aModel->unitFactor;
    aDense->minimumResolution = aModel->minimumResolution;
    uint64_t aNumber = 1;
    for (const velto::internal::IGESBase_Model::Entry& anEntry : aModel->Entries()) {
        aDense->Insert (aNumber, anEntry.Entity);
        aNumber += 2;
    }
    return aDense;
}

//! Writes theModel as <fresh folder>/part.igs; the file's bytes, or
//! nothing when the write failed.
bool Write (const ModelPtr& theModel, bool theConcurrent, std::string& theBytes)
{
    char aFolder[] = "/tmp/velto-fuzz-XXXXXX";
    if (!::mkdtemp (aFolder)) {
        return false;
    }
    const std::string aPath = std::string (aFolder) + "/part.igs";
    velto::IGES_WriterParameters aParameters;
    aParameters.Impl()->myConcurrency = theConcurrent;
    aParameters.Impl()->myDeterministicWrite = true;
    bool isOk = false;
    {
        velto::internal::IGESWM_Formatter aFormatter (theModel, aParameters);
        velto::Base_ProgressStatus aStatus;
        velto::Base_ProgressScope aScope (aStatus);
        isOk = aFormatter.Format (velto::Base_UTF16String (aPath.c_str()), aScope);
    }
    if (isOk) {
        std::ifstream aFile (aPath, std::ios::binary);
        theBytes.assign (std::istreambuf_iterator<char> (aFile), std::istreambuf_iterator<char>());
    }
    std::remove (aPath.c_str());
    ::rmdir (aFolder);
    return isOk;
}

//! Whether theText holds a real written with an exponent of -308 or less.
//! Such values are subnormal: they keep fewer significant digits than the
//! writer's ten, so each rewrite may move their last digit.
bool HasSubnormals (const std::string& theText)
{
    for (size_t aPos = theText.find ("D-"); aPos != std::string::npos; aPos = theText.find ("D-", aPos + 2)) {
        int anExponent = 0;
        for (size_t i = aPos + 2; i < theText.size() && theText[i] >= '0' && theText[i] <= '9' && anExponent < 1000; ++i) {
            anExponent = anExponent * 10 + (theText[i] - '0');
        }
        if (anExponent >= 308) {
            return true;
        }
    }
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, size_t theSize)
{
    if (theSize == 0) {
        return 0;
    }
    const bool isConcurrent = (theData[0] & 1) != 0;
    ModelPtr aModel = Parse (reinterpret_cast<const char*> (theData) + 1, theSize - 1, isConcurrent);
    std::string aFirst;
    if (!aModel || !Write (aModel, isConcurrent, aFirst) || aModel->Size() == 0) {
        return 0; // a file without entities is written, but not read
    }
    std::string aSecond, aThird;
    ModelPtr aBack = Parse (aFirst.data(), aFirst.size(), !isConcurrent);
    if (!aBack || !Write (aBack, !isConcurrent, aSecond)) {
        __builtin_trap(); // what the writer wrote must read and write again
    }
    ModelPtr anAgain = Parse (aSecond.data(), aSecond.size(), isConcurrent);
    if (!anAgain || !Write (anAgain, isConcurrent, aThird) || (aThird != aSecond && !HasSubnormals (aSecond))) {
        __builtin_trap();
    }
    return 0;
}
