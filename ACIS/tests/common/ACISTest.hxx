#ifndef _ACISTest_HeaderFile
#define _ACISTest_HeaderFile

// Helpers shared by the ACIS tests: the driver tables, parsing and writing
// text, dumping a model record by record and field by field (reals as
// their bits, links as record numbers), and the ezdxf oracle script.

#include <Velto/tests/common/VeltoLogCapture.hxx>
#include <Velto/tests/common/VeltoTest.hxx>

#include <ACISBase_Attrib.hxx>
#include <ACISBase_AttribWMDriver.hxx>
#include <ACISBase_Formatter.hxx>
#include <ACISBase_MDriverTable.hxx>
#include <ACISBase_Model.hxx>
#include <ACISBase_Parser.hxx>
#include <ACISGeom_CurveDef.hxx>
#include <ACISGeom_IntCurve.hxx>
#include <ACISGeom_PCurve.hxx>
#include <ACISGeom_PCurveDef.hxx>
#include <ACISGeom_SurfaceDef.hxx>
#include <ACISMTopo.hxx>
#include <ACISTest_Fields.hxx>
#include <ACISTopo_TopoEntity.hxx>
#include <ACISWMTopo.hxx>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace ACISTest {

namespace vi = velto::internal;

typedef vi::ACISBase_Model         Model;
typedef std::shared_ptr<Model>     ModelPtr;
typedef vi::ACISBase_MDriverTable  Table;
typedef opencascade::handle<Table> TableHandle;

//! The three process-wide driver tables, built once.
inline const TableHandle& EntityTable()
{
    static const TableHandle THE_TABLE = [] {
        TableHandle aTable = new Table();
        vi::ACISMTopo::AddEntityDrivers (aTable);
        return aTable;
    }();
    return THE_TABLE;
}

inline const TableHandle& TypeTable()
{
    static const TableHandle THE_TABLE = [] {
        TableHandle aTable = new Table();
        vi::ACISMTopo::AddTypeDrivers (aTable);
        return aTable;
    }();
    return THE_TABLE;
}

//! The library's writers, and the writer of plain attributes, which the
//! library registers for no class of its own yet (the attribute records
//! derive theirs from it).
inline const TableHandle& WriterTable()
{
    static const TableHandle THE_TABLE = [] {
        TableHandle aTable = new Table();
        vi::ACISWMTopo::AddDrivers (aTable);
        aTable->AddDriver (new vi::ACISBase_AttribWMDriver());
        return aTable;
    }();
    return THE_TABLE;
}

inline void InitParser (vi::ACISBase_Parser& theParser)
{
    theParser.SetEntityDrivers (EntityTable());
    theParser.SetSubTypeDrivers (TypeTable());
}

//! Parses SAT or SAB bytes; the model whatever the result.
inline ModelPtr Parse (const std::string& theData, bool* theIsOk = nullptr)
{
    vi::ACISBase_Parser aParser;
    InitParser (aParser);
    const bool isOk = aParser.Parse (theData.data(), theData.size());
    if (theIsOk) {
        *theIsOk = isOk;
    }
    return aParser.Model();
}

//! The model as SAT text at its header's version.
inline std::string Format (const ModelPtr& theModel, bool theWithNumbers = false, bool* theIsOk = nullptr)
{
    vi::ACISBase_Formatter aFormatter;
    aFormatter.SetWriterDrivers (WriterTable());
    aFormatter.SetWriteRecordNumbers (theWithNumbers);
    std::ostringstream aStream;
    const bool         isOk = aFormatter.Format (theModel, aStream);
    if (theIsOk) {
        *theIsOk = isOk;
    }
    return aStream.str();
}

//! The model as SAT text at another version (the header changes).
inline std::string FormatAt (const ModelPtr& theModel, int theVersion, bool theWithNumbers = false)
{
    theModel->Header()->SetVersion (theVersion);
    return Format (theModel, theWithNumbers);
}

inline std::vector<std::string> Tokens (const std::string& theText)
{
    std::istringstream       aStream (theText);
    std::vector<std::string> aTokens;
    for (std::string aToken; aStream >> aToken;) {
        aTokens.push_back (aToken);
    }
    return aTokens;
}

inline std::vector<std::string> Lines (const std::string& theText)
{
    std::istringstream       aStream (theText);
    std::vector<std::string> aLines;
    for (std::string aLine; std::getline (aStream, aLine);) {
        aLines.push_back (aLine);
    }
    return aLines;
}

//! A real by its bits, so that dumps compare exactly.
inline std::string RealBits (double theValue)
{
    uint64_t aBits = 0;
    std::memcpy (&aBits, &theValue, sizeof (aBits));
    char aText[32];
    std::snprintf (aText, sizeof (aText), "%016llx", static_cast<unsigned long long> (aBits));
    return aText;
}

//! An entity by its record number in the model ("-1" for none, "?" when
//! outside the model).
inline std::string LinkText (const Model& theModel, const opencascade::handle<vi::ACISBase_Entity>& theEntity)
{
    int aNumber = -1;
    if (!theModel.FindNumber (theEntity, aNumber)) {
        return "?";
    }
    return std::to_string (aNumber);
}

//! Every field of an object, the common ones first; reals through theReal,
//! links through theLink.
template <typename RealFn, typename LinkFn>
inline std::vector<std::string> Fields (const vi::ACISBase_ACISObject& theObject, const RealFn& theReal,
                                        const LinkFn& theLink)
{
    std::vector<std::string> aFields;
    if (const vi::ACISBase_Entity* anEntity = dynamic_cast<const vi::ACISBase_Entity*> (&theObject)) {
        aFields.push_back ("Entity.attribute=" + theLink (anEntity->attribute.Entity()));
        aFields.push_back ("Entity.integer700=" + std::to_string (anEntity->integer700));
    }
    if (const vi::ACISGeom_GeomEntity* aGeom = dynamic_cast<const vi::ACISGeom_GeomEntity*> (&theObject)) {
        aFields.push_back ("GeomEntity.integer1100=" + std::to_string (aGeom->integer1100));
        aFields.push_back ("GeomEntity.pattern=" + theLink (aGeom->pattern.Entity()));
    }
    if (const vi::ACISTopo_TopoEntity* aTopo = dynamic_cast<const vi::ACISTopo_TopoEntity*> (&theObject)) {
        std::string aBox = "TopoEntity.box=";
        if (aTopo->HasBndBox()) {
            for (int i = 0; i < 2; ++i) {
                for (int k = 0; k < 3; ++k) {
                    aBox += theReal (aTopo->BndBoxCorner (i).Coord (k)) + " ";
                }
            }
        } else {
            aBox += "none";
        }
        aFields.push_back (aBox);
    }
    if (const vi::ACISGeom_CurveDef* aCurve = dynamic_cast<const vi::ACISGeom_CurveDef*> (&theObject)) {
        aFields.push_back ("CurveDef.range=" + theReal (aCurve->rangeStart) + " " + theReal (aCurve->rangeEnd));
    }
    if (const vi::ACISGeom_SurfaceDef* aSurface = dynamic_cast<const vi::ACISGeom_SurfaceDef*> (&theObject)) {
        aFields.push_back ("SurfaceDef.range=" + theReal (aSurface->uRangeStart) + " " + theReal (aSurface->uRangeEnd)
                           + " " + theReal (aSurface->vRangeStart) + " " + theReal (aSurface->vRangeEnd));
    }
    auto aNested = [&theReal, &theLink] (const opencascade::handle<vi::ACISBase_ACISObject>& theNested) {
        if (theNested.IsNull()) {
            return std::string ("none");
        }
        std::string aText = theNested->SaveType() + " {";
        for (const std::string& aField : Fields (*theNested, theReal, theLink)) {
            aText += " " + aField;
        }
        return aText + " }";
    };
    AppendGeneratedFields (theObject, theReal, theLink, aNested, aFields);
    return aFields;
}

//! The model record by record: "<number> <type> <field> ..." with reals by
//! their bits.
inline std::vector<std::string> Dump (const Model& theModel)
{
    std::vector<std::string> aDump;
    for (Model::EntityTable::Iterator anIt (theModel.Entities()); anIt.More(); anIt.Next()) {
        const opencascade::handle<vi::ACISBase_Entity>& anEntity = anIt.Value();
        if (anEntity.IsNull()) {
            continue;
        }
        std::string aLine = LinkText (theModel, anEntity) + " " + anEntity->DynamicType()->Name();
        auto        aLink = [&theModel] (const opencascade::handle<vi::ACISBase_Entity>& theTarget) {
            return LinkText (theModel, theTarget);
        };
        for (const std::string& aField : Fields (*anEntity, RealBits, aLink)) {
            aLine += " " + aField;
        }
        aDump.push_back (aLine);
    }
    return aDump;
}

//! The pointers of a record as the file holds them: attribute, pattern,
//! then the record's own, by target record number.
inline std::vector<int> FileLinks (const Model& theModel, const vi::ACISBase_Entity& theEntity)
{
    std::vector<opencascade::handle<vi::ACISBase_Entity> > aTargets;
    aTargets.push_back (theEntity.attribute.Entity());
    const vi::ACISBase_FileHeader& aHeader = *theModel.Header();
    if (const vi::ACISGeom_GeomEntity* aGeom = dynamic_cast<const vi::ACISGeom_GeomEntity*> (&theEntity)) {
        if (aHeader.Version() >= 700) {
            aTargets.push_back (aGeom->pattern.Entity());
        }
    }
    if (const vi::ACISBase_Attrib* anAttrib = dynamic_cast<const vi::ACISBase_Attrib*> (&theEntity)) {
        aTargets.push_back (anAttrib->next.Entity());
        aTargets.push_back (anAttrib->previous.Entity());
        aTargets.push_back (anAttrib->owner.Entity());
    }
    // A pcurve of another kind than 0 names its intcurve inside its definition.
    if (const vi::ACISGeom_PCurve* aPCurve = dynamic_cast<const vi::ACISGeom_PCurve*> (&theEntity)) {
        if (!aPCurve->definition.IsNull() && aPCurve->definition->kind != 0) {
            aTargets.push_back (opencascade::handle<vi::ACISBase_Entity> (aPCurve->definition->intCurve.get()));
        }
    }
    AppendFileLinks (theEntity, aHeader.Version(), aHeader.OriginalVersion(), aTargets);
    std::vector<int> aNumbers;
    for (const opencascade::handle<vi::ACISBase_Entity>& aTarget : aTargets) {
        int aNumber = -1;
        aNumbers.push_back (theModel.FindNumber (aTarget, aNumber) ? aNumber : -2);
    }
    return aNumbers;
}

//! A parser ready to run drivers by hand: its model's header at theVersion
//! (the original version too), its codec the SAT one.
inline std::unique_ptr<vi::ACISBase_Parser> ParserAt (int theVersion, int theOriginal = -1)
{
    std::unique_ptr<vi::ACISBase_Parser> aParser (new vi::ACISBase_Parser());
    InitParser (*aParser);
    const std::string anEmpty = "700 0 0 0 \n@1 x @1 y @1 z \n1 1e-07 1e-12 \nEnd-of-ACIS-data ";
    aParser->Parse (anEmpty.data(), anEmpty.size());
    aParser->Model()->Header()->SetOriginalVersion (theOriginal < 0 ? theVersion : theOriginal);
    aParser->Model()->Header()->SetFileVersion (theVersion);
    return aParser;
}

//! The object theDriver makes, filled from theFields (SAT text) by the
//! driver at theVersion.
template <typename Driver>
inline opencascade::handle<vi::ACISBase_ACISObject> ReadAt (int theVersion, const std::string& theFields,
                                                            int theOriginal = -1)
{
    std::unique_ptr<vi::ACISBase_Parser>     aParser = ParserAt (theVersion, theOriginal);
    Driver                                   aDriver;
    opencascade::handle<vi::ACISBase_ACISObject> anObject = aDriver.NewEmpty();
    std::istringstream                       aStream (theFields);
    aDriver.Paste (anObject->SaveType(), aStream, anObject, *aParser);
    return anObject;
}

//! A formatter ready to run writer drivers by hand, its model's header at
//! theVersion.
inline std::unique_ptr<vi::ACISBase_Formatter> FormatterAt (int theVersion, const ModelPtr& theModel = ModelPtr())
{
    ModelPtr aModel = theModel ? theModel : std::make_shared<Model> (new vi::ACISBase_FileHeader());
    aModel->Header()->SetVersion (theVersion);
    // The formatter sets its model and writer in Format: the model written
    // to nowhere first.
    std::unique_ptr<vi::ACISBase_Formatter> aFormatter (new vi::ACISBase_Formatter());
    aFormatter->SetWriterDrivers (WriterTable());
    std::ostringstream aSink;
    aFormatter->Format (aModel, aSink);
    return aFormatter;
}

//! The fields theDriver writes of theObject at theVersion, as SAT text.
template <typename Driver>
inline std::string WriteAt (int theVersion, const opencascade::handle<vi::ACISBase_ACISObject>& theObject,
                            const ModelPtr& theModel = ModelPtr())
{
    std::unique_ptr<vi::ACISBase_Formatter> aFormatter = FormatterAt (theVersion, theModel);
    std::ostringstream                      aStream;
    Driver                                  aDriver;
    aDriver.Paste (theObject, aStream, *aFormatter);
    return aStream.str();
}

inline std::string ReadFile (const std::string& thePath)
{
    std::ifstream aFile (thePath, std::ios::binary);
    return std::string ((std::istreambuf_iterator<char> (aFile)), std::istreambuf_iterator<char>());
}

inline void WriteFile (const std::string& thePath, const std::string& theData)
{
    std::ofstream (thePath, std::ios::binary) << theData;
}

inline std::string PrismPath()
{
    return VeltoTest::DataPath ("sat/prism.sat");
}

//! The tree's tests folder (CTest passes it), for the oracle script.
inline std::string TestsDir()
{
    const char* aDir = std::getenv ("VELTO_TESTS_DIR");
    return aDir && *aDir ? aDir : "ACIS/tests";
}

//! Runs the ezdxf oracle script with Debian's own interpreter (the one that
//! sees python3-ezdxf) and keeps its standard output. A missing ezdxf is a
//! failure with its message, never a pass.
inline ::testing::AssertionResult RunOracle (const std::string& theArguments, std::string& theOutput)
{
    const std::string aDir    = VeltoTest::TempDir();
    const std::string anOut   = aDir + "/oracle.out";
    const std::string anErr   = aDir + "/oracle.err";
    const std::string aScript = TestsDir() + "/oracle/acis_oracle.py";
    const std::string aCommand =
        "/usr/bin/python3 '" + aScript + "' " + theArguments + " > '" + anOut + "' 2> '" + anErr + "'";
    const int aStatus = std::system (aCommand.c_str());
    theOutput         = ReadFile (anOut);
    if (aStatus != 0) {
        return ::testing::AssertionFailure() << "the ezdxf oracle failed (" << aCommand << "): " << ReadFile (anErr);
    }
    return ::testing::AssertionSuccess();
}

//! The ezdxf-made fixtures in a folder of the running test.
inline ::testing::AssertionResult MakeFixtures (std::string& theFolder)
{
    theFolder = VeltoTest::TempDir() + "/fixtures";
    std::string anOutput;
    return RunOracle ("fixtures '" + theFolder + "'", anOutput);
}

} // namespace ACISTest

#endif
