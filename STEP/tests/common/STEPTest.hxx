#ifndef _STEPTest_HeaderFile
#define _STEPTest_HeaderFile

// Helpers of the STEP tests: reading Part 21 text into a STEP model and
// writing its records back, without the file writer.

#include <Base_ReaderParameters.hxx>
#include <P21RM_Parser.hxx>
#include <P21WM_DriverApplierWithVisitorDispatcher.hxx>
#include <P21WM_FormatterContext.hxx>
#include <STEPBase_Helper.hxx>
#include <STEPWM_DriverDispatcher.hxx>

#include <Velto/tests/common/VeltoTest.hxx>

#include <cstdlib>
#include <unistd.h>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace STEPTest {

namespace vi = velto::internal;

typedef velto::Base_String::StringType Text;

//! Reader parameters with the given concurrency flag.
inline std::shared_ptr<vi::Base_ReaderParametersImpl> ReaderParameters (bool theConcurrent = false)
{
    velto::Base_ReaderParameters aParameters;
    aParameters.Impl()->myConcurrency = theConcurrent;
    return aParameters.Impl();
}

//! A STEP model read from the records of a DATA section.
class Model
{
public:
    Model() : myModel (std::make_shared<vi::STEPBase_Model>()) { vi::STEPBase_Helper::InitStatic(); }

    //! Reads theRecords ("#1=...;#2=...;") into the model; false when the
    //! parser reports a record it could not read.
    //! References that close a cycle are cut, unless theToCutCycles is off.
    bool Read (const std::string& theRecords, bool theConcurrent = false, bool theToCutCycles = true)
    {
        myText = "ISO-10303-21;\nHEADER;\nENDSEC;\nDATA;\n" + theRecords + "\nENDSEC;\nEND-ISO-10303-21;\n";
        vi::P21RM_Parser<vi::STEPBase_Model> aParser (
            myModel, &vi::P21RM_Parser<vi::STEPBase_Model>::GetDrivers(),
            &vi::P21RM_Parser<vi::STEPBase_Model>::GetCombinedBases(), ReaderParameters (theConcurrent));
        aParser.SetKeepsUnknown (true);
        const bool isOk = aParser.Parse (myText.data(), myText.size());
        if (theToCutCycles) {
            vi::STEPBase_Helper::CutCycles (*myModel);
        }
        return isOk;
    }

    //! The entity of record theNumber, or null.
    vi::P21Schema_EntityPtr Entity (uint64_t theNumber) const { return myModel->Find (theNumber); }

    template <typename T>
    boost::intrusive_ptr<T> Get (uint64_t theNumber) const
    {
        return boost::intrusive_ptr<T> (dynamic_cast<T*> (myModel->Seek (theNumber)));
    }

    //! The record of an entity as the writer makes it ("KEYWORD(...)");
    //! theWithInherited clear writes it as a part of a complex instance.
    std::string Write (const vi::P21Schema_BaseEntity& theEntity, bool theWithInherited = true) const
    {
        const vi::P21WM_DriverApplierWithVisitorDispatcher<vi::STEPWM_DriverDispatcher> anApplier;
        const vi::P21WM_FormatterContext aContext (myModel.get(), &anApplier);
        Text anOut;
        anApplier (theEntity, anOut, aContext, theWithInherited);
        return std::string (anOut.c_str());
    }

    std::string Write (uint64_t theNumber) const
    {
        const vi::P21Schema_EntityPtr anEntity = Entity (theNumber);
        return anEntity ? Write (*anEntity) : std::string();
    }

    //! Every record in number order, "#n=RECORD;" each on a line.
    std::string WriteAll() const
    {
        std::string aText;
        for (const vi::P21Base_Model::Entry& anEntry : *myModel) {
            aText += "#" + std::to_string (anEntry.Number) + "=" + Write (*anEntry.Entity) + ";\n";
        }
        return aText;
    }

    vi::STEPBase_Model& Data() { return *myModel; }
    const std::shared_ptr<vi::STEPBase_Model>& Shared() const { return myModel; }

private:
    std::shared_ptr<vi::STEPBase_Model> myModel;
    std::string                         myText;
};

//! The folder of the STEP library's generated files and test data in the
//! build tree; tests lie in <build>/tests.
inline std::string GeneratedDir()
{
    char aPath[4096] = {};
    const ssize_t aLength = readlink ("/proc/self/exe", aPath, sizeof (aPath) - 1);
    std::string anExe (aPath, aLength > 0 ? static_cast<size_t> (aLength) : 0);
    for (int i = 0; i < 2 && !anExe.empty(); ++i) {
        anExe.erase (anExe.rfind ('/'));
    }
    return anExe + "/STEP/generated";
}

//! The text of a file of the generated folder.
inline std::string GeneratedText (const std::string& theName)
{
    std::ifstream aFile (GeneratedDir() + "/" + theName);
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

//! The class name that a keyword row makes: "STEPSchema_" and the keyword's
//! words with a capital first letter ("AXIS2_PLACEMENT_3D": Axis2Placement3d).
inline std::string ClassOf (const std::string& theKeyword)
{
    std::string aName = "STEPSchema_";
    bool isFirst = true;
    for (char c : theKeyword) {
        if (c == '_') {
            isFirst = true;
            continue;
        }
        aName.push_back (isFirst ? c : static_cast<char> (std::tolower (static_cast<unsigned char> (c))));
        isFirst = false;
    }
    return aName;
}

} // namespace STEPTest

#endif
