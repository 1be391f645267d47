// The public reader: which names it reads as parts and assemblies, the part
// model it makes without reading the structure, and what it says and
// returns for files it cannot read or models it cannot convert.

#include <SLDTest.hxx>
#include <SLDTestContainer.hxx>
#include <SLDTestDocument.hxx>
#include <SLDTestScene.hxx>

#include <Para/tests/common/ParaTest.hxx>
#include <Velto/tests/common/VeltoLogCapture.hxx>

#include <SLDBase_Model.hxx>
#include <SLDSchema_File.hxx>
#include <SLDSchema_Model.hxx>
#include <SLD_Reader.hxx>
#include <SLD_ReaderImpl.hxx>

#include <ModelData_Model.hxx>

#include <gtest/gtest.h>

namespace {

namespace vi = velto::internal;
using SLDTest::Kind;

const vi::SLD_ReaderImpl& Impl (const velto::SLD_Reader& theReader)
{
    return static_cast<const vi::SLD_ReaderImpl&> (*theReader.Private());
}

//! A part container (the box in configuration 0) at the path.
void WriteBoxPart (const std::string& thePath)
{
    SLDTest::MakeContainer (thePath, Kind::Compound,
                            { { "Contents/Config-0-Partition", SLDTest::Partition (ParaTest::ReadFile (ParaTest::RealFilePath())) },
                              { "swXmlContents/Features", SLDTest::Features (0) } });
}

TEST (SLD_Reader, NamesReadAsPartsAndAssemblies)
{
    VELTO_REQUIRE_DATA (ParaTest::RealFilePath());
    const std::string aFolder = VeltoTest::TempDir();
    WriteBoxPart (aFolder + "/box.cfb");
    const std::string aBox = SLDTest::ReadFile (aFolder + "/box.cfb");
    struct Case
    {
        const char* Name;
        bool        IsRead;
    };
    const Case THE_CASES[] = {
        { "a.sldprt", true }, { "a.SLDPRT", true }, { "a.SldPrt", true }, { "a.sldprt.bak", false },
        { "sldprt", false },  { "a.SLDPR", false }, { ".SLDPRT", true },
    };
    for (const Case& aCase : THE_CASES) {
        const std::string aPath = aFolder + "/" + aCase.Name;
        SLDTest::WriteFile (aPath, aBox);
        velto::SLD_Reader aReader;
        EXPECT_EQ (aCase.IsRead, aReader.ReadFile (velto::Base_UTF16String (aPath))) << aCase.Name;
        EXPECT_EQ (aCase.IsRead, static_cast<bool> (Impl (aReader).Model())) << aCase.Name;
    }

    // The part's model is made from its name: the stem, the active
    // configuration, the file's path and folder.
    const std::string aPart = aFolder + "/Bracket.rev2.SLDPRT";
    SLDTest::WriteFile (aPart, aBox);
    velto::SLD_Reader aReader;
    ASSERT_TRUE (aReader.ReadFile (velto::Base_UTF16String (aPart)));
    const std::shared_ptr<vi::SLDBase_Model>& aModel = Impl (aReader).Model();
    EXPECT_EQ (1u, aModel->RootId());
    EXPECT_EQ (1u, aModel->Entities().size());
    EXPECT_EQ (aFolder, aModel->Directory());
    const vi::SLDSchema_Model* aRoot = dynamic_cast<const vi::SLDSchema_Model*> (aModel->Entity (1).get());
    ASSERT_TRUE (aRoot && aRoot->file);
    EXPECT_EQ ("Bracket.rev2", aRoot->name);
    EXPECT_EQ (-1, aRoot->configurationId);
    EXPECT_EQ ("PART", aRoot->file->documentType);
    EXPECT_EQ (aPart, aRoot->file->path);
    velto::ModelData_Model aScene;
    aReader.Parameters().DelayedConversion() = true;
    ASSERT_TRUE (aReader.Transfer (aScene));
    EXPECT_EQ (0u, SLDTest::SceneDump::Of (aScene).find ("P(Bracket.rev2#1"));

    // Another extension keeps the model read before.
    EXPECT_FALSE (aReader.ReadFile (velto::Base_UTF16String (aFolder + "/notes.txt")));
    EXPECT_EQ (aModel, Impl (aReader).Model());
}

TEST (SLD_Reader, FilesThatCannotBeRead)
{
    const std::string aFolder = VeltoTest::TempDir();
    SLDTest::WriteFile (aFolder + "/text.SLDPRT", "not a container at all, just some text to map");
    SLDTest::MakeContainer (aFolder + "/empty.SLDASM", Kind::Compound, { { "swXmlContents/Features", "<swSolidWorks/>" } });
    SLDTest::MakeContainer (aFolder + "/bad.SLDASM", Kind::Zip,
                            { { "swXmlContents/COMPINSTANCETREE", "<swSolidWorks><swHeader swObjCount=\"x\"/></swSolidWorks>" } });
    struct Case
    {
        const char* Name;
        const char* Logged;
        bool        IsModelMade;
    };
    const Case THE_CASES[] = {
        { "/missing.SLDPRT", "cannot read", false },
        { "/no/such/folder/a.SLDPRT", "cannot read", false },
        { "/text.SLDPRT", "cannot read", false },
        { "/missing.SLDASM", "cannot read", false },
        { "/empty.SLDASM", "has no component tree", true },
        { "/bad.SLDASM", "conversion of data", false },
    };
    for (const Case& aCase : THE_CASES) {
        VeltoTest::LogCapture aLog (velto::Base_Logger::ERROR);
        velto::SLD_Reader     aReader;
        EXPECT_FALSE (aReader.ReadFile (velto::Base_UTF16String (aFolder + aCase.Name))) << aCase.Name;
        EXPECT_EQ (1u, aLog.Count (aCase.Logged)) << aCase.Name << ": " << aLog.All();
        EXPECT_EQ (aCase.IsModelMade, static_cast<bool> (Impl (aReader).Model())) << aCase.Name;
        // Nothing to convert: false and a word, not an empty model.
        velto::ModelData_Model aScene;
        EXPECT_FALSE (aReader.Transfer (aScene)) << aCase.Name;
        EXPECT_TRUE (aScene.IsEmpty()) << aCase.Name;
        EXPECT_EQ (1u, aLog.Count (aCase.IsModelMade ? "marks no configuration" : "no file was read")) << aCase.Name;
    }
    // The empty assembly's model is the new one, without a root.
    velto::SLD_Reader aReader;
    aReader.ReadFile (velto::Base_UTF16String (aFolder + "/empty.SLDASM"));
    EXPECT_EQ (0u, Impl (aReader).Model()->RootId());
    EXPECT_TRUE (Impl (aReader).Model()->Entities().empty());
}

TEST (SLD_Reader, RootThatIsNoModel)
{
    // The configuration names a reference: nothing to build from.
    const std::string aFolder = VeltoTest::TempDir();
    SLDTest::MakeContainer (aFolder + "/odd.SLDASM", Kind::Compound,
                            { { "swXmlContents/COMPINSTANCETREE",
                                SLDTest::Tree (SLDTest::File (1, "odd.SLDASM"), SLDTest::Model (10, "top", 1, SLDTest::Reference (11, "r", 10, 1)),
                                               SLDTest::Configuration (11, "YES")) } });
    VeltoTest::LogCapture aLog (velto::Base_Logger::ERROR);
    velto::SLD_Reader     aReader;
    ASSERT_TRUE (aReader.ReadFile (velto::Base_UTF16String (aFolder + "/odd.SLDASM")));
    velto::ModelData_Model aScene;
    EXPECT_FALSE (aReader.Transfer (aScene));
    EXPECT_EQ (1u, aLog.Count ("marks no configuration"));
}

} // namespace
