// Fuzz target of the XT transmit-file reader: any bytes through Parse, then
// the roots, the body finder, the attribute finders and converters on every
// node, a clone of the first node, a dump of it, a write in both forms and a
// parse of each written file. A model that was written must read again, to
// no more nodes than it has.
//
// Given -xt_make_seeds=<folder>, it adds to every file of the folder that
// reads its other forms (text and binary with a header, binary without) and
// exits: the seeds script makes the binary and embedded-schema seeds so.
//
//   python3 Para/fuzz/xt_seeds.py build/fuzz/fuzz <corpus folder>
//   build/fuzz/fuzz/fuzz_ParaParse -dict=Para/fuzz/xt.dict \
//       -rss_limit_mb=2048 -timeout=10 -max_total_time=600 <corpus folder>

#include <ModelData_Color.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ParaBase_AttributeHelper.hxx>
#include <ParaBase_Formatter.hxx>
#include <ParaBase_Helper.hxx>
#include <ParaBase_Model.hxx>
#include <ParaBase_Parser.hxx>
#include <Para_Writer_Private.hxx>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace velto::internal;

typedef ParaBase_AttributeHelper ParaParseFuzz_Attributes;

//! A discarding stream.
class ParaParseFuzz_NullBuffer : public std::streambuf
{
protected:
    int             overflow (int theChar) override { return theChar == EOF ? 0 : theChar; }
    std::streamsize xsputn (const char*, std::streamsize theCount) override { return theCount; }
};

int ParaParseFuzz_Count (const ParaBase_Model& theModel)
{
    int aCount = 0;
    for (int i = 1; i < theModel.Entities().Length(); ++i) {
        aCount += theModel.Entities().Value (i).IsNull() ? 0 : 1;
    }
    return aCount;
}

void ParaParseFuzz_Attributes_All (const ParaBase_Model& theModel)
{
    for (int i = 1; i < theModel.Entities().Length(); ++i) {
        const opencascade::handle<ParaBase_Entity>& aNode = theModel.Entities().Value (i);
        if (aNode.IsNull()) {
            continue;
        }
        const ParaParseFuzz_Attributes::AttributeHandle aName  = ParaParseFuzz_Attributes::FindNameAttribute (aNode);
        const ParaParseFuzz_Attributes::AttributeHandle aColor = ParaParseFuzz_Attributes::FindColorAttribute (aNode);
        const ParaParseFuzz_Attributes::AttributeHandle anAlpha = ParaParseFuzz_Attributes::FindTransparencyAttribute (aNode);
        opencascade::handle<TCollection_HAsciiString> aText;
        ParaParseFuzz_Attributes::ConvertNameAttribute (aName, aText);
        velto::ModelData_Color aColour;
        ParaParseFuzz_Attributes::ConvertColorAttribute (aColor, aColour);
        double anOpacity = 1.0;
        ParaParseFuzz_Attributes::ConvertTransparencyAttribute (anAlpha, anOpacity);
        velto::ModelData_PropertyTable aTable;
        ParaParseFuzz_Attributes::ConvertProperties (aTable, aNode, aName, aColor, anAlpha);
        ParaParseFuzz_Attributes::FindAttribute (aNode, std::string ("SDL/TYSA_COLOUR_2"));
    }
}

//! Writes the model in the form and reads the bytes back; a written model
//! that does not read again is a finding.
void ParaParseFuzz_RoundTrip (const std::shared_ptr<ParaBase_Model>& theModel, ParaBase_Formatter::FileFormat theFormat)
{
    std::ostringstream aStream;
    ParaBase_Formatter aFormatter (Para_Writer_Private::GetDriverTable());
    if (!aFormatter.Format (theModel, theFormat, aStream)) {
        return;
    }
    std::istringstream aBack (aStream.str());
    ParaBase::Parser   aParser;
    const bool         isRead = aParser.Parse (aBack);
    const int          aCount = aParser.Model() ? ParaParseFuzz_Count (*aParser.Model()) : -1;
    if (aParser.Model()) {
        aParser.Model()->ClearReferences();
    }
    // Nodes of types known only from the file are left out of the write.
    if (!isRead || aCount > ParaParseFuzz_Count (*theModel)) {
        std::abort();
    }
}

//! Adds the other forms of every file of the folder that reads.
void ParaParseFuzz_MakeSeeds (const std::string& theFolder)
{
    ParaBase_Helper::InitStatic();
    std::vector<std::string> aNames;
    if (DIR* aDir = ::opendir (theFolder.c_str())) {
        while (const dirent* anEntry = ::readdir (aDir)) {
            if (anEntry->d_name[0] != '.') {
                aNames.emplace_back (anEntry->d_name);
            }
        }
        ::closedir (aDir);
    }
    for (const std::string& aName : aNames) {
        std::ifstream      aFile (theFolder + "/" + aName, std::ios::binary);
        std::istringstream aStream (std::string ((std::istreambuf_iterator<char> (aFile)), std::istreambuf_iterator<char>()));
        ParaBase::Parser   aParser;
        if (!aParser.Parse (aStream)) {
            continue;
        }
        struct Form
        {
            const char*                    Suffix;
            ParaBase_Formatter::FileFormat Format;
            bool                           IsSkippingHeader;
        };
        for (const Form& aForm : {Form {".header.x_t", ParaBase_Formatter::FileFormat_Text, false},
                                  Form {".header.x_b", ParaBase_Formatter::FileFormat_NeutralBinary, false},
                                  Form {".x_b", ParaBase_Formatter::FileFormat_NeutralBinary, true}}) {
            std::ofstream      anOut (theFolder + "/" + aName + aForm.Suffix, std::ios::binary);
            ParaBase_Formatter aFormatter (Para_Writer_Private::GetDriverTable());
            aFormatter.Format (aParser.Model(), aForm.Format, anOut, aForm.IsSkippingHeader);
        }
        aParser.Model()->ClearReferences();
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize (int* theArgc, char*** theArgv)
{
    const char* const aFlag = "-xt_make_seeds=";
    for (int i = 1; i < *theArgc; ++i) {
        if (std::strncmp ((*theArgv)[i], aFlag, std::strlen (aFlag)) == 0) {
            ParaParseFuzz_MakeSeeds ((*theArgv)[i] + std::strlen (aFlag));
            std::exit (0);
        }
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput (const uint8_t* theData, size_t theSize)
{
    ParaBase_Helper::InitStatic();
    std::istringstream aStream (std::string (reinterpret_cast<const char*> (theData), theSize));
    ParaBase::Parser   aParser;
    const bool         isRead = aParser.Parse (aStream);
    const std::shared_ptr<ParaBase_Model> aModel = aParser.Model();
    if (!aModel) {
        return 0;
    }
    aModel->Roots();
    aModel->FindBody (0);
    aModel->FindBody (1);
    ParaParseFuzz_Attributes_All (*aModel);

    const opencascade::handle<ParaBase_Entity> aFirst = aModel->Find (1);
    if (!aFirst.IsNull()) {
        std::vector<opencascade::handle<ParaBase_Entity> > aClones;
        aFirst->Clone (0, &aClones);
        for (const opencascade::handle<ParaBase_Entity>& aClone : aClones) {
            aClone->ClearReferences();
        }
        ParaParseFuzz_NullBuffer aNull;
        std::ostream             aDump (&aNull);
        ParaBase_Helper::DumpEntity (aFirst, aDump);
    }
    if (isRead) {
        ParaParseFuzz_RoundTrip (aModel, ParaBase_Formatter::FileFormat_Text);
        ParaParseFuzz_RoundTrip (aModel, ParaBase_Formatter::FileFormat_NeutralBinary);
    }
    aModel->ClearReferences();
    return 0;
}
