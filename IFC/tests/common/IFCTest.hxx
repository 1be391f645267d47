#ifndef _IFCTest_HeaderFile
#define _IFCTest_HeaderFile

// Helpers of the IFC tests: reading Part 21 text into an IFC model and
// writing its records back. The library writes no IFC2x3 files, so the
// writer here is the tests' own: the keyword, then the generated drivers'
// PasteParents and PasteFields, as a record writer would join them.

#include <Base_ReaderParameters.hxx>
#include <IFCBase_GenericEntityVisitor.hxx>
#include <IFCBase_Helper.hxx>
#include <IFCBase_KeywordRows.hxx>
#include <P21RM_Parser.hxx>
#include <P21WM_AttributeWriter.hxx>
#include <P21WM_DriverApplierWithVisitorDispatcher.hxx>
#include <P21WM_DriverDispatcher.hxx>
#include <P21WM_FormatterContext.hxx>
#include <P21WM_ValueEntityDriver.hxx>

#include <Velto/tests/common/VeltoTest.hxx>

#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <typeindex>
#include <unistd.h>
#include <vector>

namespace IFCTest {

namespace vi = velto::internal;

typedef velto::Base_String::StringType Text;

//! Reader parameters with the given concurrency flag.
inline std::shared_ptr<vi::Base_ReaderParametersImpl> ReaderParameters (bool theConcurrent = false)
{
    velto::Base_ReaderParameters aParameters;
    aParameters.Impl()->myConcurrency = theConcurrent;
    return aParameters.Impl();
}

//! The row of an entity's class: its keyword and kind, found by the entity's
//! dynamic class.
inline const vi::IFCBase_KeywordRow* RowOf (const vi::P21Schema_BaseEntity& theEntity)
{
    static const std::map<std::type_index, const vi::IFCBase_KeywordRow*> THE_ROWS = [] {
        std::map<std::type_index, const vi::IFCBase_KeywordRow*> aRows;
        for (const vi::IFCBase_KeywordRow* aRow = vi::IFCBase_KeywordRows::Begin(); aRow != vi::IFCBase_KeywordRows::End(); ++aRow) {
            std::unique_ptr<vi::P21RM_BaseDriver> aDriver (aRow->NewDriver());
            const vi::P21Schema_EntityPtr anEntity = aDriver->NewEmpty();
            aRows[std::type_index (typeid (*anEntity))] = aRow;
        }
        return aRows;
    }();
    const auto aFound = THE_ROWS.find (std::type_index (typeid (theEntity)));
    return aFound == THE_ROWS.end() ? nullptr : aFound->second;
}

//! Writes one entity in place: an entity as KEYWORD(inherited,own), a typed
//! value as KEYWORD(value), an untyped value bare. Answers false, so one
//! visit writes one record.
class Dispatcher : public vi::IFCBase_GenericEntityVisitor<Dispatcher>, protected vi::P21WM_DriverDispatcher
{
public:
    Dispatcher (StringType& theOut, const vi::P21WM_FormatterContext& theContext, bool theWithInherited)
    : vi::P21WM_DriverDispatcher (theOut, theContext, theWithInherited) {}

    using vi::IFCBase_GenericEntityVisitor<Dispatcher>::VisitEnter;

    bool VisitEnter (const vi::P21Schema_UnnamedNumericEntity& theEntity) override
    {
        vi::P21WM_AttributeWriter::Write (*myOut, *myContext, theEntity.myValue);
        return false;
    }

    bool VisitEnter (const vi::P21Schema_UnnamedTextEntity& theEntity) override
    {
        vi::P21WM_AttributeWriter::Write (*myOut, *myContext, theEntity.myValue);
        return false;
    }

    template <typename T>
    bool Enter (const T& theEntity, vi::IFCBase_EntityKind theKind)
    {
        const vi::IFCBase_KeywordRow* aRow = RowOf (theEntity);
        myOut->append (aRow ? aRow->Keyword : "?");
        myOut->push_back ('(');
        WriteParameters (theEntity, theKind);
        myOut->push_back (')');
        return false;
    }

    template <typename T>
    void Leave (const T&, vi::IFCBase_EntityKind) {}

private:
    template <typename T>
    auto WriteParameters (const T& theEntity, vi::IFCBase_EntityKind) -> decltype (theEntity.myValue, void())
    {
        vi::P21WM_ValueEntityDriver<T> (*myOut, *myContext, theEntity).Paste();
    }

    template <typename T, typename... Ignored>
    void WriteParameters (const T& theEntity, Ignored...)
    {
        vi::P21WM_EntityDriver<T> aDriver (*myOut, *myContext, theEntity);
        const size_t aLength = myOut->size();
        aDriver.PasteParents();
        if (myOut->size() > aLength) {
            myOut->push_back (',');
        }
        aDriver.PasteFields();
        if (myOut->back() == ',') {
            myOut->pop_back();
        }
    }
};

typedef vi::P21WM_DriverApplierWithVisitorDispatcher<Dispatcher> Applier;

//! The record of an entity ("KEYWORD(...)"), references numbered by theModel.
inline std::string Write (const vi::P21Schema_BaseEntity& theEntity, const vi::P21Base_Model* theModel)
{
    const Applier anApplier;
    const vi::P21WM_FormatterContext aContext (theModel, &anApplier);
    Text anOut;
    anApplier (theEntity, anOut, aContext, true);
    return std::string (anOut.c_str());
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
