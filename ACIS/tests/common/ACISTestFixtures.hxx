#ifndef _ACISTestFixtures_HeaderFile
#define _ACISTestFixtures_HeaderFile

// Hand-built SAT files of one record family each: every file is read by the
// library and its fields checked, every record is read alone by its driver,
// which must stop exactly at the record's end, and every file goes through
// ezdxf's parse_sat, whose record count, type names and pointer targets
// must be the library's.

#include <ACISTestGenerator.hxx>
#include <ACISTestOracle.hxx>

#include <ACISGeom_GeomEntity.hxx>

#include <ACISGeom_IntCurve.hxx>
#include <ACISGeom_IntCurveDef.hxx>
#include <ACISGeom_Spline.hxx>
#include <ACISGeom_SplineDef.hxx>

#include <functional>
#include <sys/stat.h>

namespace ACISTest {

//! One SAT file: records given without their closing "#".
struct Fixture
{
    std::string                                Name;
    int                                        Version;
    int                                        Original; //!< -1: the version
    std::vector<std::string>                   Records;
    std::function<void (const ModelPtr& theModel)> Check;
};

//! The file's text: the header lines of its version, the records, the end
//! marker.
inline std::string SatText (int theVersion, int theOriginal, const std::vector<std::string>& theRecords)
{
    const int   anOriginal = theOriginal < 0 ? theVersion : theOriginal;
    std::string aText      = std::to_string (anOriginal) + " " + std::to_string (theRecords.size()) + " 0 0 \n";
    if (anOriginal >= 200) {
        aText += theVersion >= 700 ? "@8 fixtures @9 ACIS 28.0 @24 Thu Jan  1 00:00:00 1970 \n"
                                   : "8 fixtures 9 ACIS 28.0 24 Thu Jan  1 00:00:00 1970 \n";
        aText += "1 9.9999999999999995e-08 9.9999999999999998e-13 \n";
        if (theVersion >= 2500 && anOriginal <= 9900) {
            aText += "T @52 0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_0123456789ABCDE \n";
        }
    }
    for (const std::string& aRecord : theRecords) {
        aText += aRecord + " #\n";
    }
    return aText + "End-of-ACIS-data ";
}

//! What a stream holds from its position on, without leading blanks.
inline std::string Rest (std::istream& theStream)
{
    theStream.clear();
    std::string aRest ((std::istreambuf_iterator<char> (theStream)), std::istreambuf_iterator<char>());
    const size_t aFirst = aRest.find_first_not_of (" \t\r\n");
    return aFirst == std::string::npos ? std::string() : aRest.substr (aFirst);
}

//! Each record read alone by the driver the parser would choose: the
//! driver must leave exactly the record's "#", and every inline object's
//! driver exactly its closing brace. The records are read in order through
//! one parser, so that shared inline objects are found.
inline void ExpectExactRecords (const Fixture& theFixture)
{
    std::unique_ptr<vi::ACISBase_Parser> aParser = ParserAt (theFixture.Version, theFixture.Original);
    for (const std::string& aRecord : theFixture.Records) {
        const size_t aSpace = aRecord.find (' ');
        std::string  aName  = aRecord.substr (0, aSpace);
        opencascade::handle<vi::ACISBase_ACISObjectMDriver> aDriver;
        while (!EntityTable()->FindDriver (aName, aDriver)) {
            const size_t aDash = aName.find ('-');
            ASSERT_NE (aDash, std::string::npos) << theFixture.Name << ": no driver for " << aRecord;
            aName.erase (0, aDash + 1);
        }
        const opencascade::handle<vi::ACISBase_ACISObject> anObject = aDriver->NewEmpty();
        std::istringstream aStream (aRecord.substr (aSpace) + " #");
        aDriver->Paste (anObject->SaveType(), aStream, anObject, *aParser);
        EXPECT_FALSE (aParser->IsRecordEnded()) << theFixture.Name << ": " << aRecord;
        EXPECT_EQ (aParser->NbSubTypesReadShort(), 0) << theFixture.Name << ": " << aRecord;
        EXPECT_EQ (Rest (aStream), "#") << theFixture.Name << ": " << aRecord;
    }
}

//! Every geometric record of the model through the reader's drivers: a
//! record they cannot use gives messages, never an escaping exception.
inline void ConvertGeometry (const ModelPtr& theModel)
{
    velto::ACIS_ReaderParameters                                aParameters;
    const boost::shared_ptr<velto::internal::Base_GeneratorV2> aGenerator =
        vi::ACISGTopo_GeneratorHelper::CreateGenerator (TCollection_ExtendedString ("fixtures"), theModel, aParameters, nullptr);
    for (vi::ACISBase_Model::ObjectIterator anIt (*theModel); anIt.More(); anIt.Next()) {
        if (anIt.Value()->IsKind (STANDARD_TYPE (vi::ACISGeom_GeomEntity))) {
            opencascade::handle<Standard_Transient> aResult;
            EXPECT_NO_THROW (aGenerator->Paste (anIt.Value(), aResult, true)) << anIt.Value()->DynamicType()->Name();
        }
    }
}

//! Runs the fixtures of a family: the checks of each file, the records one
//! by one, and ezdxf's reading of all of them (one oracle run).
inline void RunFixtures (const std::string& theFamily, const std::vector<Fixture>& theFixtures)
{
    const std::string aFolder = VeltoTest::TempDir() + "/fixtures_" + theFamily;
    ::mkdir (aFolder.c_str(), 0755);
    std::vector<ModelPtr> aModels;
    for (const Fixture& aFixture : theFixtures) {
        SCOPED_TRACE (aFixture.Name);
        const std::string aText = SatText (aFixture.Version, aFixture.Original, aFixture.Records);
        ExpectExactRecords (aFixture);
        VeltoTest::LogCapture aLog;
        bool                  isOk   = false;
        const ModelPtr        aModel = Parse (aText, &isOk);
        EXPECT_TRUE (isOk);
        EXPECT_EQ (aLog.All(), "");
        aModels.push_back (aModel);
        if (aFixture.Check) {
            aFixture.Check (aModel);
        }
        ConvertGeometry (aModel);
        WriteFile (aFolder + "/" + aFixture.Name + ".sat", aText);
    }
    const std::map<std::string, std::vector<OracleRecord> > anOracle = OracleFolder (aFolder);
    for (size_t i = 0; i < theFixtures.size(); ++i) {
        SCOPED_TRACE (theFixtures[i].Name);
        const auto aFound = anOracle.find (theFixtures[i].Name + ".sat");
        ASSERT_NE (aFound, anOracle.end());
        ExpectSameRecords (*aModels[i], aFound->second);
    }
}

//! The record of the number, as T (null when it is not one).
template <typename T>
opencascade::handle<T> Record (const ModelPtr& theModel, int theNumber)
{
    return opencascade::handle<T>::DownCast (theModel->Find (theNumber));
}

//! The spl_sur of the spline record of the number, as T.
template <typename T>
opencascade::handle<T> SplSurOf (const ModelPtr& theModel, int theNumber)
{
    const opencascade::handle<vi::ACISGeom_Spline> aSpline = Record<vi::ACISGeom_Spline> (theModel, theNumber);
    if (aSpline.IsNull()) {
        return opencascade::handle<T>();
    }
    const opencascade::handle<vi::ACISGeom_SplineDef> aDef =
        opencascade::handle<vi::ACISGeom_SplineDef>::DownCast (aSpline->definition);
    return opencascade::handle<T> (aDef.IsNull() ? nullptr : dynamic_cast<T*> (aDef->splSur.get()));
}

//! The int_cur of the intcurve record of the number, as T.
template <typename T>
opencascade::handle<T> IntCurOf (const ModelPtr& theModel, int theNumber)
{
    const opencascade::handle<vi::ACISGeom_IntCurve> aCurve = Record<vi::ACISGeom_IntCurve> (theModel, theNumber);
    if (aCurve.IsNull()) {
        return opencascade::handle<T>();
    }
    const opencascade::handle<vi::ACISGeom_IntCurveDef> aDef =
        opencascade::handle<vi::ACISGeom_IntCurveDef>::DownCast (aCurve->definition);
    return opencascade::handle<T> (aDef.IsNull() ? nullptr : dynamic_cast<T*> (aDef->intCur.get()));
}

//! The head of a geometric record of the version: the attribute pointer,
//! the integer of version 700, the integer of 1100 and the pattern pointer.
inline std::string GeomHead (const std::string& theType, int theVersion)
{
    std::string aHead = theType + " $-1";
    if (theVersion >= 700) {
        aHead += " -1";
    }
    if (theVersion >= 1100) {
        aHead += " -1";
    }
    if (theVersion >= 700) {
        aHead += " $-1";
    }
    return aHead;
}

//! A spline surface record holding one spl_sur inline; the surface's two
//! ranges (from version 106) unbounded.
inline std::string SplineRecord (int theVersion, const std::string& theSplSur, const std::string& theFields)
{
    const std::string aNumber = theVersion >= 2500 ? " 0" : "";
    return GeomHead ("spline-surface", theVersion) + " forward { " + theSplSur + aNumber + " " + theFields + " }"
         + (theVersion >= 106 ? " I I I I" : "");
}

//! An intcurve record holding one int_cur inline; the curve's range
//! unbounded.
inline std::string IntCurveRecord (int theVersion, const std::string& theIntCur, const std::string& theFields)
{
    const std::string aNumber = theVersion >= 2500 ? " 0" : "";
    return GeomHead ("intcurve-curve", theVersion) + " forward { " + theIntCur + aNumber + " " + theFields + " }"
         + (theVersion >= 106 ? " I I" : "");
}

//! A string field: its length, a blank and the text ("@" first from 700).
inline std::string SatString (int theVersion, const std::string& theText)
{
    return (theVersion >= 700 ? "@" : "") + std::to_string (theText.size()) + " " + theText;
}

//! The B-spline curve of the worked example: "nubs", degree 3, "open",
//! knots 0 and 1 with multiplicity 3: four control points.
inline std::string NubsCurve()
{
    return "nubs 3 open 2 0 3 1 3 0 0 0 1 0 0 2 1 0 3 1 1";
}

} // namespace ACISTest

#endif
