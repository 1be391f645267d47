// The public reader: which names it reads as parts and assemblies, the part
// model it makes without reading the structure, and what it says and
// returns for files it cannot read or models it cannot convert.

#include <SLDTest.hxx>
#include <SLDTestContainer.hxx>
#include <SLDTestDocument.hxx>
#include <SLDTestScene.hxx>

#include <SLDTestXT.hxx>
#include <Velto/tests/common/VeltoLogCapture.hxx>

#include <Para_Reader.hxx>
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

//! The model the reader makes of a file, every B-rep converted.
bool ReadModel (const std::string& thePath, velto::ModelData_Model& theModel)
{
    velto::SLD_Reader aReader;
    aReader.Parameters().DelayedConversion() = false;
    return aReader.ReadFile (velto::Base_UTF16String (thePath)) && aReader.Transfer (theModel);
}

TEST (SLD_Reader, BoxPartReadsAsItsXT)
{
    VELTO_REQUIRE_DATA (ParaTest::RealFilePath());
    // The oracle: the XT reader on the box's own text.
    velto::Para_Reader aParaReader;
    velto::ModelData_Model aParaModel;
    ASSERT_TRUE (aParaReader.ReadFile (velto::Base_UTF16String (ParaTest::RealFilePath())) && aParaReader.Transfer (aParaModel));
    const std::vector<std::string> anExpected = SLDTest::BRepSummaries (aParaModel);
    ASSERT_EQ (std::vector<std::string> ({ "bodies=1 faces=6 planar=6 volume=24000 colours=0,1,0,1x1 0.8,0.2,0.1,1x5 " }), anExpected);
    for (Kind aKind : { Kind::Zip, Kind::Compound }) {
        const std::string aPath = VeltoTest::TempDir() + "/Box " + SLDTest::KindName (aKind) + ".SLDPRT";
        SLDTest::MakeContainer (aPath, aKind, { { "Contents/Config-0-Partition", SLDTest::Partition (ParaTest::ReadFile (ParaTest::RealFilePath())) },
                                                { "swXmlContents/Features", SLDTest::Features (0) } });
        velto::ModelData_Model aModel;
        ASSERT_TRUE (ReadModel (aPath, aModel));
        EXPECT_EQ ("P(Box " + std::string (SLDTest::KindName (aKind)) + "#1 brep)", SLDTest::SceneDump::Of (aModel));
        EXPECT_EQ (anExpected, SLDTest::BRepSummaries (aModel));
    }
}

TEST (SLD_Reader, ExternalBodiesJoinThePart)
{
    VELTO_REQUIRE_DATA (ParaTest::RealFilePath());
    const std::string aBox = ParaTest::ReadFile (ParaTest::RealFilePath());
    // The partition: a WORLD holding the box, written by the XT formatter.
    const std::string aPartition = SLDTest::WorldText ({ aBox });
    ASSERT_FALSE (aPartition.empty());
    // Two local bodies: the box again, and text that is no XT.
    auto aRecord = [] (const std::string& theChunks) {
        return std::string ("\x01\x02\x03\x01\x00" "B\0" "WXYZ", 11) + std::string (26, '\0') + theChunks + std::string (8, '\0');
    };
    const std::string aBodies = std::string ("LBOD", 4) + aRecord (SLDTest::Chunk (aBox, true)) + aRecord (SLDTest::Chunk ("no XT here", false));
    const std::string aPath = VeltoTest::TempDir() + "/two.SLDPRT";
    SLDTest::MakeContainer (aPath, Kind::Zip, { { "Contents/Config-4-Partition", SLDTest::Partition (aPartition) },
                                                { "Config-4-FeatureBodies/LocalBodies", aBodies },
                                                { "swXmlContents/Features", SLDTest::Features (4) } });
    velto::ModelData_Model aModel;
    ASSERT_TRUE (ReadModel (aPath, aModel));
    EXPECT_EQ (std::vector<std::string> ({ "bodies=2 faces=12 planar=12 volume=48000 colours=0,1,0,1x2 0.8,0.2,0.1,1x10 " }),
               SLDTest::BRepSummaries (aModel));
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
        // No container of either layout: no SolidWorks file at all.
        { "/text.SLDPRT", "text.SLDPRT is not a SolidWorks file: it is neither a compound file nor of the zip-like layout", false },
        { "/missing.SLDASM", "cannot read", false },
        { "/empty.SLDASM", "has no component tree", true },
        { "/bad.SLDASM", "the attribute \"swObjCount\" of the component tree holds \"x\", which is not a whole number", false },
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
        EXPECT_EQ (1u, aLog.Count (aCase.IsModelMade ? "names no model to read" : "no file was read")) << aCase.Name;
    }
    // The empty assembly's model is the new one, without a root.
    velto::SLD_Reader aReader;
    aReader.ReadFile (velto::Base_UTF16String (aFolder + "/empty.SLDASM"));
    EXPECT_EQ (0u, Impl (aReader).Model()->RootId());
    EXPECT_TRUE (Impl (aReader).Model()->Entities().empty());
}

// A part file that gives nothing is a failed import with its reason: a
// damaged compound file, all zeros, a picture named as a part.
TEST (SLD_Reader, PartFilesThatGiveNothingSayWhy)
{
    const std::string aFolder = VeltoTest::TempDir();
    std::string       aCompound (4096, '\0');
    aCompound.replace (0, 8, "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1");
    SLDTest::WriteFile (aFolder + "/damaged.SLDPRT", aCompound);
    SLDTest::WriteFile (aFolder + "/zeros.SLDPRT", std::string (4096, '\0'));
    std::string aJpeg ("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01\x00\x00\x01\x00\x01\x00\x00", 20);
    aJpeg += std::string (2000, '\0') + "\xFF\xD9";
    SLDTest::WriteFile (aFolder + "/picture.SLDPRT", aJpeg);
    struct Case
    {
        const char* Name;
        bool        IsRead;
        std::string Logged;
    };
    const Case THE_CASES[] = {
        { "/damaged.SLDPRT", false, "its compound-file container is damaged (CFBF file corrupted: " },
        { "/zeros.SLDPRT", true, "nothing can be read from the part file " + aFolder + "/zeros.SLDPRT: component zeros gives no geometry: " },
        { "/picture.SLDPRT", true, "nothing can be read from the part file " + aFolder + "/picture.SLDPRT: component picture gives no geometry: " },
    };
    for (const Case& aCase : THE_CASES) {
        VeltoTest::LogCapture aLog (velto::Base_Logger::ERROR);
        velto::SLD_Reader     aReader;
        velto::ModelData_Model aScene;
        const bool isRead = aReader.ReadFile (velto::Base_UTF16String (aFolder + aCase.Name));
        EXPECT_EQ (aCase.IsRead, isRead) << aCase.Name;
        EXPECT_FALSE (isRead && aReader.Transfer (aScene)) << aCase.Name;
        EXPECT_EQ (1u, aLog.Count (aCase.Logged)) << aCase.Name << ": " << aLog.All();
    }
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
    EXPECT_EQ (1u, aLog.Count ("names no model to read"));
}

} // namespace
