#ifndef _IFCTest_HeaderFile
#define _IFCTest_HeaderFile

// Helpers of the IFC tests: reading Part 21 text into an IFC model and
// writing its records back (with the tests' own writer, IFCTestWriter.hxx).

#include <IFCTestWriter.hxx>

#include <Base_ReaderParameters.hxx>
#include <IFCBase_Helper.hxx>
#include <P21RM_Parser.hxx>
#include <P21RM_ParserHelper.hxx>

#include <Velto/tests/common/VeltoTest.hxx>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace IFCTest {

namespace vi = velto::internal;

//! Reader parameters with the given concurrency flag.
inline std::shared_ptr<vi::Base_ReaderParametersImpl> ReaderParameters (bool theConcurrent = false)
{
    velto::Base_ReaderParameters aParameters;
    aParameters.Impl()->myConcurrency = theConcurrent;
    return aParameters.Impl();
}

//! The parameters of a written record "KEYWORD(a,b,...)" (or "#n=KEYWORD(...);"),
//! split at the commas outside parentheses and strings.
inline std::vector<std::string> Parameters (const std::string& theRecord)
{
    std::vector<std::string> aList;
    const char* p = theRecord.data() + theRecord.find ('(') + 1;
    const char* anEnd = theRecord.data() + theRecord.rfind (')');
    while (p < anEnd) {
        const char* aStop = vi::P21RM_ParserHelper::SkipParameter (p, anEnd);
        aList.emplace_back (p, aStop);
        p = aStop + 1;
    }
    return aList;
}

//! The text of an exchange file around the records of its DATA section.
inline std::string FileText (const std::string& theRecords)
{
    return "ISO-10303-21;\nHEADER;\nFILE_DESCRIPTION((''),'2;1');\nFILE_NAME('','',(''),(''),'','','');\n"
           "FILE_SCHEMA(('IFC2X3'));\nENDSEC;\nDATA;\n" + theRecords + "\nENDSEC;\nEND-ISO-10303-21;\n";
}

//! An IFC model read from the records of a DATA section.
class Model
{
public:
    Model() : myModel (std::make_shared<vi::IFCBase_Model>()) { vi::IFCBase_Helper::InitStatic(); }

    //! Reads theRecords ("#1=...;#2=...;") into the model; false when the
    //! parser reports a record it could not read. References that close a
    //! cycle are cut, unless theToCutCycles is off.
    bool Read (const std::string& theRecords, bool theConcurrent = false, bool theToCutCycles = true)
    {
        myText = FileText (theRecords);
        return Parse (theConcurrent, theToCutCycles);
    }

    //! Reads a whole file held in memory.
    bool ReadFile (const std::string& theText, bool theConcurrent = false, bool theToCutCycles = true)
    {
        myText = theText;
        return Parse (theConcurrent, theToCutCycles);
    }

    //! The entity of record theNumber, or null.
    vi::P21Schema_EntityPtr Entity (uint64_t theNumber) const { return myModel->Find (theNumber); }

    template <typename T>
    boost::intrusive_ptr<T> Get (uint64_t theNumber) const
    {
        return boost::intrusive_ptr<T> (dynamic_cast<T*> (myModel->Seek (theNumber)));
    }

    std::string Write (const vi::P21Schema_BaseEntity& theEntity) const { return IFCTest::Write (theEntity, myModel.get()); }

    std::string Write (uint64_t theNumber) const
    {
        const vi::P21Schema_EntityPtr anEntity = Entity (theNumber);
        return anEntity ? Write (*anEntity) : std::string();
    }

    //! Every record in number order, "#n=RECORD;" each on a line.
    std::string WriteAll() const
    {
        const Applier anApplier;
        const vi::P21WM_FormatterContext aContext (myModel.get(), &anApplier);
        std::string aText;
        Text anOut;
        for (const vi::P21Base_Model::Entry& anEntry : *myModel) {
            anOut.clear();
            anApplier (*anEntry.Entity, anOut, aContext, true);
            aText += "#" + std::to_string (anEntry.Number) + "=" + anOut.c_str() + ";\n";
        }
        return aText;
    }

    vi::IFCBase_Model& Data() { return *myModel; }
    const std::shared_ptr<vi::IFCBase_Model>& Shared() const { return myModel; }

private:
    bool Parse (bool theConcurrent, bool theToCutCycles)
    {
        vi::P21RM_Parser<vi::IFCBase_Model> aParser (
            myModel, &vi::P21RM_Parser<vi::IFCBase_Model>::GetDrivers(),
            &vi::P21RM_Parser<vi::IFCBase_Model>::GetCombinedBases(), ReaderParameters (theConcurrent));
        const bool isOk = aParser.Parse (myText.data(), myText.size());
        if (theToCutCycles) {
            vi::IFCBase_Helper::CutCycles (*myModel);
        }
        return isOk;
    }

private:
    std::shared_ptr<vi::IFCBase_Model> myModel;
    std::string                        myText;
};

//! The folder of the IFC library's generated files and test data in the
//! build tree; tests lie in <build>/tests.
inline std::string GeneratedDir()
{
    if (const char* aBuild = std::getenv ("VELTO_BUILD_DIR")) {
        if (*aBuild) {
            return std::string (aBuild) + "/IFC/generated";
        }
    }
    char aPath[4096] = {};
    const ssize_t aLength = readlink ("/proc/self/exe", aPath, sizeof (aPath) - 1);
    std::string anExe (aPath, aLength > 0 ? static_cast<size_t> (aLength) : 0);
    for (int i = 0; i < 2 && !anExe.empty(); ++i) {
        anExe.erase (anExe.rfind ('/'));
    }
    return anExe + "/IFC/generated";
}

//! The text of a file.
inline std::string ReadText (const std::string& thePath)
{
    std::ifstream aFile (thePath, std::ios::binary);
    std::stringstream aText;
    aText << aFile.rdbuf();
    return aText.str();
}

//! Lines of a data file of the generated folder, without comments and
//! blank lines.
inline std::vector<std::string> DataLines (const std::string& theName)
{
    std::ifstream aFile (GeneratedDir() + "/" + theName);
    std::vector<std::string> aLines;
    std::string aLine;
    while (std::getline (aFile, aLine)) {
        if (!aLine.empty() && aLine[0] != '#') {
            aLines.push_back (aLine);
        }
    }
    return aLines;
}

} // namespace IFCTest

#endif
