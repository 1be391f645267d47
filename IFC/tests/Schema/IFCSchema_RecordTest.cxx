// Records read into the generated IFC2x3 classes and written back: the
// cases where the common rules of reading and writing show, one table.

#include <IFCTest.hxx>

#include <IFCSchema_IfcAreaMeasureEntity.hxx>
#include <IFCSchema_IfcBooleanResult.hxx>
#include <IFCSchema_IfcBuildingElement.hxx>
#include <IFCSchema_IfcCartesianPoint.hxx>
#include <IFCSchema_IfcCsgPrimitive3D.hxx>
#include <IFCSchema_IfcDerivedMeasureValueEntity.hxx>
#include <IFCSchema_IfcDerivedUnit.hxx>
#include <IFCSchema_IfcExtrudedAreaSolid.hxx>
#include <IFCSchema_IfcHalfSpaceSolid.hxx>
#include <IFCSchema_IfcLengthMeasureEntity.hxx>
#include <IFCSchema_IfcMeasureValueEntity.hxx>
#include <IFCSchema_IfcMeasureWithUnit.hxx>
#include <IFCSchema_IfcOwnerHistory.hxx>
#include <IFCSchema_IfcParameterValueEntity.hxx>
#include <IFCSchema_IfcSIUnit.hxx>
#include <IFCSchema_IfcSimpleValueEntity.hxx>
#include <IFCSchema_IfcTrimmedCurve.hxx>
#include <IFCSchema_IfcUnitAssignment.hxx>
#include <IFCSchema_IfcWall.hxx>

#include <typeinfo>

namespace IFCSchema_RecordTestLocal {

namespace vi = velto::internal;

// Records that the cases refer to, numbered from 100.
const char* const THE_CONTEXT =
    "#100=IFCCARTESIANPOINT((0.,0.,0.));"
    "#101=IFCDIRECTION((0.,0.,1.));"
    "#102=IFCAXIS2PLACEMENT3D(#100,#101,$);"
    "#103=IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.);"
    "#104=IFCRECTANGLEPROFILEDEF(.AREA.,$,#115,1.,2.);"
    "#105=IFCGEOMETRICREPRESENTATIONCONTEXT($,'Model',3,1.E-05,#102,$);"
    "#106=IFCPOLYLINE((#100,#100));"
    "#107=IFCORGANIZATION($,'Org',$,$,$);"
    "#108=IFCEXTRUDEDAREASOLID(#104,#102,#101,3.);"
    "#109=IFCEDGE(#110,#110);"
    "#110=IFCVERTEXPOINT(#100);"
    "#111=IFCSURFACESTYLESHADING(#112);"
    "#112=IFCCOLOURRGB($,1.,0.,0.);"
    "#113=IFCLINE(#100,#114);"
    "#114=IFCVECTOR(#101,1.);"
    "#115=IFCAXIS2PLACEMENT2D(#116,$);"
    "#116=IFCCARTESIANPOINT((0.,0.));";

struct Case
{
    const char* Record;   //!< the record as record #1
    const char* Expected; //!< how it is written back; null: unchanged
    const char* Again;    //!< written after reading that back; null: as Expected
};

const Case THE_CASES[] = {
    // "$" and "*" read alike: a required enumeration is its first literal, a
    // number 0, a reference null ("*"), a text empty; an optional is absent.
    { "IFCACTORROLE($,$,$)", "IFCACTORROLE(.SUPPLIER.,$,$)", nullptr },
    { "IFCACTORROLE(*,'r','')", "IFCACTORROLE(.SUPPLIER.,'r','')", nullptr },
    { "IFCAPPLICATION($,$,*,$)", "IFCAPPLICATION(*,'','','')", nullptr },
    { "IFCBLOCK(#102,$,*,2.5)", "IFCBLOCK(#102,0.0,0.0,2.5)", nullptr },
    { "IFCBOOLEANRESULT($,$,$)", "IFCBOOLEANRESULT(.UNION.,*,*)", nullptr },
    { "IFCBSPLINECURVE($,(#100),$,$,*)", "IFCBSPLINECURVE(0,(#100),.POLYLINE_FORM.,.F.,.F.)", nullptr },
    { "IFCDERIVEDUNIT($,$,$)", "IFCDERIVEDUNIT((),.ANGULARVELOCITYUNIT.,$)", nullptr },
    { "IFCDIMENSIONALEXPONENTS($,1,*,0,0,0,-2)", "IFCDIMENSIONALEXPONENTS(0,1,0,0,0,0,-2)", nullptr },
    { "IFCAXIS2PLACEMENT3D(#100,*,*)", "IFCAXIS2PLACEMENT3D(#100,$,$)", nullptr },
    { "IFCDOOR('g',$,$,$,$,$,$,$,$,0.)", "IFCDOOR('g',*,$,$,$,$,$,$,$,0.0)", nullptr },
    // References: another class's entity or a number the file lacks is null;
    // an optional holding one is present and written "*", then read absent.
    { "IFCAPPLICATION(#107,'1','a','b')", nullptr, nullptr },
    { "IFCAPPLICATION(#100,'1','a','b')", "IFCAPPLICATION(*,'1','a','b')", nullptr },
    { "IFCAXIS2PLACEMENT3D(#100,#99,#101)", "IFCAXIS2PLACEMENT3D(#100,*,#101)", "IFCAXIS2PLACEMENT3D(#100,$,#101)" },
    { "IFCBUILDING('g',$,$,$,$,$,$,$,$,$,1.5,#107)", "IFCBUILDING('g',*,$,$,$,$,$,$,.COMPLEX.,$,1.5,*)",
      "IFCBUILDING('g',*,$,$,$,$,$,$,.COMPLEX.,$,1.5,$)" },
    // Lists keep their element count: "$" and a wrong reference are null
    // elements, also the first; "()" is empty and stays so.
    { "IFCARBITRARYPROFILEDEFWITHVOIDS(.AREA.,'p',#106,())", nullptr, nullptr },
    { "IFCARBITRARYPROFILEDEFWITHVOIDS(.AREA.,$,#106,($,#106))", "IFCARBITRARYPROFILEDEFWITHVOIDS(.AREA.,$,#106,(*,#106))", nullptr },
    { "IFCARBITRARYPROFILEDEFWITHVOIDS(.AREA.,$,#106,(#106,#100,#98))", "IFCARBITRARYPROFILEDEFWITHVOIDS(.AREA.,$,#106,(#106,*,*))", nullptr },
    { "IFCDIRECTION((1.,$,2.5))", "IFCDIRECTION((1.0,0.0,2.5))", nullptr },
    { "IFCDIRECTION(())", nullptr, nullptr },
    { "IFCTYPEOBJECT('g',#107,$,$,$,())", "IFCTYPEOBJECT('g',*,$,$,$,())", nullptr },
    // Attributes a subtype derives are plain ones of the supertype: "*" in
    // and out for references, the kind's default otherwise.
    { "IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.)", nullptr, nullptr },
    { "IFCSIUNIT(*,.LENGTHUNIT.,$,$)", "IFCSIUNIT(*,.LENGTHUNIT.,$,.AMPERE.)", nullptr },
    { "IFCORIENTEDEDGE(*,*,#109,.F.)", nullptr, nullptr },
    { "IFCGEOMETRICREPRESENTATIONSUBCONTEXT('Body','Model',*,*,*,*,#105,$,.MODEL_VIEW.,$)",
      "IFCGEOMETRICREPRESENTATIONSUBCONTEXT('Body','Model',0,$,*,$,#105,$,.MODEL_VIEW.,$)", nullptr },
    // Selects: references of any class, typed values, nested typed values,
    // untyped values; a typed value without driver leaves the select empty
    // and the reference after it lands in the next attribute.
    { "IFCMEASUREWITHUNIT(IFCLENGTHMEASURE(25.4),#103)", nullptr, nullptr },
    { "IFCMEASUREWITHUNIT(IFCMEASUREVALUE(IFCLENGTHMEASURE(3.)),#103)", "IFCMEASUREWITHUNIT(IFCMEASUREVALUE(IFCLENGTHMEASURE(3.0)),#103)", nullptr },
    { "IFCMEASUREWITHUNIT(25.4,#103)", nullptr, nullptr },
    { "IFCMEASUREWITHUNIT('25 mm',#107)", nullptr, nullptr },
    { "IFCMEASUREWITHUNIT(IFCSPECULAREXPONENT(2.),#103)", "IFCMEASUREWITHUNIT(*,#103)", nullptr },
    { "IFCMEASUREWITHUNIT($,#97)", "IFCMEASUREWITHUNIT(*,*)", nullptr },
    { "IFCTEXTLITERAL($,#102,$)", "IFCTEXTLITERAL('',#102,.LEFT.)", nullptr },
    { "IFCSURFACESTYLERENDERING(#112,$,IFCNORMALISEDRATIOMEASURE(0.5),$,$,$,#112,IFCSPECULAREXPONENT(10.),.PHONG.)",
      "IFCSURFACESTYLERENDERING(#112,$,IFCNORMALISEDRATIOMEASURE(0.5),$,$,$,#112,*,.PHONG.)",
      "IFCSURFACESTYLERENDERING(#112,$,IFCNORMALISEDRATIOMEASURE(0.5),$,$,$,#112,$,.PHONG.)" },
    { "IFCSHELLBASEDSURFACEMODEL(($))", "IFCSHELLBASEDSURFACEMODEL((*))", nullptr },
    { "IFCUNITASSIGNMENT((#103,#103))", nullptr, nullptr },
    { "IFCTRIMMEDCURVE(#113,(IFCPARAMETERVALUE(0.)),(IFCPARAMETERVALUE(1.5707963)),.T.,.PARAMETER.)",
      "IFCTRIMMEDCURVE(#113,(IFCPARAMETERVALUE(0.0)),(IFCPARAMETERVALUE(1.5707963)),.T.,.PARAMETER.)", nullptr },
    { "IFCTRIMMEDCURVE(#113,(#100,IFCPARAMETERVALUE(0.)),(#100),$,$)",
      "IFCTRIMMEDCURVE(#113,(#100,IFCPARAMETERVALUE(0.0)),(#100),.F.,.CARTESIAN.)", nullptr },
    // Enumerations: the longest literal, case kept, dots optional; a literal
    // the table lacks, or one that a table literal only begins, is passed
    // over to its separator and the next attribute read from its own place.
    { "IFCOWNERHISTORY(*,*,.READWRITELOCKED.,.MODIFIEDADDED.,$,$,$,0)", nullptr, nullptr },
    { "IFCOWNERHISTORY(*,*,.READONLY.,.MODIFIEDDELETED.,12,$,$,1217620436)", nullptr, nullptr },
    { "IFCOWNERHISTORY(*,*,.READWRITE.,.MODIFIED.,$,$,$,0)", nullptr, nullptr },
    { "IFCOWNERHISTORY(*,*,READONLYLOCKED,..NOCHANGE...,$,$,$,3)", "IFCOWNERHISTORY(*,*,.READONLYLOCKED.,.NOCHANGE.,$,$,$,3)", nullptr },
    { "IFCSURFACESTYLE('s',.BOTH.,(#111))", nullptr, nullptr },
    { "IFCSURFACESTYLE('s',.BOTH,(#111))", "IFCSURFACESTYLE('s',.BOTH.,(#111))", nullptr },
    { "IFCSURFACESTYLE('s',.BOTHER.,(#111))", "IFCSURFACESTYLE('s',.POSITIVE.,(#111))", nullptr },
    { "IFCSURFACESTYLE('s',.both.,(#111))", "IFCSURFACESTYLE('s',.POSITIVE.,(#111))", nullptr },
    { "IFCSURFACESTYLE('s',.NEW_IN_IFC4.,(#111,#111))", "IFCSURFACESTYLE('s',.POSITIVE.,(#111,#111))", nullptr },
    // An optional is present once anything but "$" or "*" stands there.
    { "IFCOWNERHISTORY(*,*,.MODIFIEDX.,.ADDED.,$,$,$,7)", "IFCOWNERHISTORY(*,*,.READWRITE.,.ADDED.,$,$,$,7)", nullptr },
    { "IFCBSPLINECURVE(2,(#100,#100),.CIRCULAR_ARC.,.U.,.T.)", nullptr, nullptr },
    { "IFCBSPLINECURVE(2,(#100),.CIRCULAR_ARC.,.X.,.T.)", "IFCBSPLINECURVE(2,(#100),.CIRCULAR_ARC.,.F.,.T.)", nullptr },
    { "IFCFACEOUTERBOUND(#109,.X.)", "IFCFACEOUTERBOUND(*,.F.)", nullptr },
    // Typed values of every kind.
    { "IFCPROPERTYSINGLEVALUE('p',$,IFCLENGTHMEASURE(1.E-3),$)", "IFCPROPERTYSINGLEVALUE('p',$,IFCLENGTHMEASURE(0.001),$)", nullptr },
    { "IFCPROPERTYSINGLEVALUE('p',$,IFCLENGTHMEASURE(15),#103)", "IFCPROPERTYSINGLEVALUE('p',$,IFCLENGTHMEASURE(15.0),#103)", nullptr },
    { "IFCPROPERTYSINGLEVALUE('p',$,IFCLENGTHMEASURE(.5),$)", "IFCPROPERTYSINGLEVALUE('p',$,IFCLENGTHMEASURE(0.5),$)", nullptr },
    { "IFCPROPERTYSINGLEVALUE('p',$,IFCLENGTHMEASURE($),#103)", "IFCPROPERTYSINGLEVALUE('p',$,IFCLENGTHMEASURE(0.0),#103)", nullptr },
    { "IFCPROPERTYSINGLEVALUE('p',$,IFCINTEGER(-42),$)", nullptr, nullptr },
    { "IFCPROPERTYSINGLEVALUE('p',$,IFCINTEGER(+007),$)", "IFCPROPERTYSINGLEVALUE('p',$,IFCINTEGER(7),$)", nullptr },
    { "IFCPROPERTYSINGLEVALUE('p',$,IFCINTEGER(2147483647),$)", nullptr, nullptr },
    { "IFCPROPERTYSINGLEVALUE('p',$,IFCINTEGER(2147483648),#103)", "IFCPROPERTYSINGLEVALUE('p',$,IFCINTEGER(0),#103)", nullptr },
    { "IFCPROPERTYSINGLEVALUE('p',$,IFCTIMESTAMP(86400),$)", nullptr, nullptr },
    { "IFCPROPERTYSINGLEVALUE('p',$,IFCBOOLEAN(.F.),$)", nullptr, nullptr },
    { "IFCPROPERTYSINGLEVALUE('p',$,IFCLOGICAL(.U.),$)", nullptr, nullptr },
    { "IFCPROPERTYSINGLEVALUE('p',$,IFCLOGICAL($),$)", "IFCPROPERTYSINGLEVALUE('p',$,IFCLOGICAL(.F.),$)", nullptr },
    { "IFCPROPERTYSINGLEVALUE('p',$,IFCLABEL('Wall'),$)", nullptr, nullptr },
    { "IFCPROPERTYSINGLEVALUE('p',$,IFCLABEL($),$)", "IFCPROPERTYSINGLEVALUE('p',$,IFCLABEL(''),$)", nullptr },
    { "IFCPROPERTYSINGLEVALUE('p',$,IFCTEXT('  Wall  '),$)", "IFCPROPERTYSINGLEVALUE('p',$,IFCTEXT('Wall'),$)", nullptr },
    { "IFCPROPERTYSINGLEVALUE('p',$,IFCTEXT('it''s'),$)", nullptr, nullptr },
    { "IFCPROPERTYSINGLEVALUE('p',$,IFCCOMPOUNDPLANEANGLEMEASURE((51,28,38,0)),$)", nullptr, nullptr },
    { "IFCPROPERTYSINGLEVALUE('p',$,IFCCOMPOUNDPLANEANGLEMEASURE(()),#103)", nullptr, nullptr },
    { "IFCPROPERTYSINGLEVALUE('p',$,IFCCOMPOUNDPLANEANGLEMEASURE((1,$,3)),$)", "IFCPROPERTYSINGLEVALUE('p',$,IFCCOMPOUNDPLANEANGLEMEASURE((1,0,3)),$)", nullptr },
    { "IFCPROPERTYSINGLEVALUE('p',$,IFCCOMPOUNDPLANEANGLEMEASURE((1,2)),$)", nullptr, nullptr },
    { "IFCPROPERTYSINGLEVALUE('p',$,IFCSIMPLEVALUE(IFCLABEL('A')),$)", nullptr, nullptr },
    { "IFCPROPERTYSINGLEVALUE('p',$,IFCDERIVEDMEASUREVALUE(IFCPOWERMEASURE(2.5)),$)", nullptr, nullptr },
    // A number that is not one, or a reference where a number stands, keeps
    // the default and is passed over to its separator; what follows is read
    // from its own place.
    { "IFCPROPERTYSINGLEVALUE('p',$,IFCREAL(abc),#103)", "IFCPROPERTYSINGLEVALUE('p',$,IFCREAL(0.0),#103)", nullptr },
    { "IFCPROPERTYSINGLEVALUE('p',$,IFCPOSITIVELENGTHMEASURE(#3),#103)", "IFCPROPERTYSINGLEVALUE('p',$,IFCPOSITIVELENGTHMEASURE(0.0),#103)", nullptr },
    { "IFCBLOCK(#102,#3,1.,2.)", "IFCBLOCK(#102,0.0,1.0,2.0)", nullptr },
    { "IFCBLOCK(#102,1.5x,'a(,)',2.)", "IFCBLOCK(#102,0.0,0.0,2.0)", nullptr },
    { "IFCBLOCK(#102,(1.,2.),3.,4.)", "IFCBLOCK(#102,0.0,3.0,4.0)", nullptr },
    { "IFCDIMENSIONALEXPONENTS(1,2.5,3,0,0,0,0)", "IFCDIMENSIONALEXPONENTS(1,0,3,0,0,0,0)", nullptr },
    { "IFCDIMENSIONALEXPONENTS(99999999999,1,1,1,1,1,1)", "IFCDIMENSIONALEXPONENTS(0,1,1,1,1,1,1)", nullptr },
    { "IFCDIRECTION((1.,x,2.))", "IFCDIRECTION((1.0,0.0,2.0))", nullptr },
    { "IFCCARTESIANPOINT((1.,#5,2.))", "IFCCARTESIANPOINT((1.0,0.0,2.0))", nullptr },
    // Strings as the file writes them.
    { "IFCACTORROLE(.ARCHITECT.,'\\X2\\00E4\\X0\\','it''s')", nullptr, nullptr },
    // Classes without attributes of their own write those of their supertypes.
    { "IFC2DCOMPOSITECURVE((),.U.)", nullptr, nullptr },
    { "IFCBOUNDEDCURVE()", nullptr, nullptr },
    { "IFCSHAPEREPRESENTATION(#105,'Body','SweptSolid',(#108))", nullptr, nullptr },
};

TEST (IFCSchema_Record, ReadAndWrittenBack)
{
    for (const Case& aCase : THE_CASES) {
        IFCTest::Model aModel;
        ASSERT_TRUE (aModel.Read (std::string ("#1=") + aCase.Record + ";" + THE_CONTEXT)) << aCase.Record;
        const std::string aWritten = aModel.Write (1);
        EXPECT_EQ (aWritten, aCase.Expected ? aCase.Expected : aCase.Record) << aCase.Record;
        // What was written reads back into itself (a present optional holding
        // null reads back absent, once).
        IFCTest::Model aBack;
        ASSERT_TRUE (aBack.Read ("#1=" + aWritten + ";" + THE_CONTEXT)) << aWritten;
        const std::string anAgain = aBack.Write (1);
        EXPECT_EQ (anAgain, aCase.Again ? aCase.Again : aWritten) << aCase.Record;
        IFCTest::Model aThird;
        ASSERT_TRUE (aThird.Read ("#1=" + anAgain + ";" + THE_CONTEXT)) << anAgain;
        EXPECT_EQ (aThird.Write (1), anAgain) << aCase.Record;
    }
}

TEST (IFCSchema_Record, AttributesLandInTheirMembers)
{
    IFCTest::Model aModel;
    ASSERT_TRUE (aModel.Read (std::string (
        "#1=IFCOWNERHISTORY(*,*,.READWRITELOCKED.,.MODIFIEDADDED.,$,$,$,1217620436);"
        "#2=IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.);"
        "#3=IFCTRIMMEDCURVE(#113,(#100,IFCPARAMETERVALUE(0.25)),(IFCPARAMETERVALUE(1.5)),.T.,.PARAMETER.);"
        "#4=IFCBOOLEANRESULT(.DIFFERENCE.,#108,$);"
        "#5=IFCMEASUREWITHUNIT(IFCLENGTHMEASURE(2.5),#2);"
        "#6=IFCMEASUREWITHUNIT(IFCMEASUREVALUE(IFCLENGTHMEASURE(3.)),#2);"
        "#7=IFCUNITASSIGNMENT((#2,#99,$));") + THE_CONTEXT));

    const auto anHistory = aModel.Get<vi::IFCSchema_IfcOwnerHistory> (1);
    ASSERT_TRUE (anHistory);
    EXPECT_FALSE (anHistory->OwningUser);
    ASSERT_TRUE (anHistory->State);
    EXPECT_EQ (*anHistory->State, vi::IFCSchema_IfcStateEnum_READWRITELOCKED);
    EXPECT_EQ (anHistory->ChangeAction, vi::IFCSchema_IfcChangeActionEnum_MODIFIEDADDED);
    EXPECT_FALSE (anHistory->LastModifiedDate);
    EXPECT_EQ (anHistory->CreationDate, 1217620436);

    const auto aUnit = aModel.Get<vi::IFCSchema_IfcSIUnit> (2);
    ASSERT_TRUE (aUnit);
    EXPECT_FALSE (aUnit->Dimensions);
    EXPECT_EQ (aUnit->UnitType, vi::IFCSchema_IfcUnitEnum_LENGTHUNIT);
    ASSERT_TRUE (aUnit->Prefix);
    EXPECT_EQ (*aUnit->Prefix, vi::IFCSchema_IfcSIPrefix_MILLI);
    EXPECT_EQ (aUnit->Name, vi::IFCSchema_IfcSIUnitName_METRE);

    const auto aCurve = aModel.Get<vi::IFCSchema_IfcTrimmedCurve> (3);
    ASSERT_TRUE (aCurve);
    ASSERT_EQ (aCurve->Trim1.size(), 2u);
    EXPECT_EQ (aCurve->Trim1[0].IfcCartesianPoint(), aModel.Get<vi::IFCSchema_IfcCartesianPoint> (100));
    EXPECT_FALSE (aCurve->Trim1[0].IfcParameterValue());
    ASSERT_TRUE (aCurve->Trim1[1].IfcParameterValue());
    EXPECT_EQ (aCurve->Trim1[1].IfcParameterValue()->myValue, 0.25);
    EXPECT_TRUE (aCurve->SenseAgreement);
    EXPECT_EQ (aCurve->MasterRepresentation, vi::IFCSchema_IfcTrimmingPreference_PARAMETER);

    // A select accessor gives a held subclass of its member; the others null.
    const auto aResult = aModel.Get<vi::IFCSchema_IfcBooleanResult> (4);
    ASSERT_TRUE (aResult);
    EXPECT_EQ (aResult->FirstOperand.IfcSolidModel(), aModel.Get<vi::IFCSchema_IfcExtrudedAreaSolid> (108));
    EXPECT_FALSE (aResult->FirstOperand.IfcHalfSpaceSolid());
    EXPECT_FALSE (aResult->FirstOperand.IfcBooleanResult());
    EXPECT_FALSE (aResult->FirstOperand.IfcCsgPrimitive3D());
    EXPECT_TRUE (aResult->SecondOperand.IsNull());
    EXPECT_FALSE (aResult->SecondOperand.IfcSolidModel());

    // A measure written directly is no IfcMeasureValue of IfcValue; one
    // wrapped in IFCMEASUREVALUE is.
    const auto aDirect = aModel.Get<vi::IFCSchema_IfcMeasureWithUnit> (5);
    ASSERT_TRUE (aDirect);
    EXPECT_FALSE (aDirect->ValueComponent.IfcMeasureValue());
    EXPECT_FALSE (aDirect->ValueComponent.IfcSimpleValue());
    EXPECT_FALSE (aDirect->ValueComponent.IfcDerivedMeasureValue());
    const auto* aLength = dynamic_cast<const vi::IFCSchema_IfcLengthMeasureEntity*> (aDirect->ValueComponent.myEntity.get());
    ASSERT_TRUE (aLength);
    EXPECT_EQ (aLength->myValue, 2.5);
    EXPECT_EQ (aDirect->UnitComponent.IfcNamedUnit(), aUnit);
    EXPECT_FALSE (aDirect->UnitComponent.IfcDerivedUnit());
    const auto aWrapped = aModel.Get<vi::IFCSchema_IfcMeasureWithUnit> (6);
    ASSERT_TRUE (aWrapped && aWrapped->ValueComponent.IfcMeasureValue());
    ASSERT_TRUE (aWrapped->ValueComponent.IfcMeasureValue()->myValue.IfcLengthMeasure());
    EXPECT_EQ (aWrapped->ValueComponent.IfcMeasureValue()->myValue.IfcLengthMeasure()->myValue, 3.0);
    EXPECT_FALSE (aWrapped->ValueComponent.IfcMeasureValue()->myValue.IfcAreaMeasure());

    const auto anAssignment = aModel.Get<vi::IFCSchema_IfcUnitAssignment> (7);
    ASSERT_TRUE (anAssignment);
    ASSERT_EQ (anAssignment->Units.size(), 3u);
    EXPECT_EQ (anAssignment->Units[0].IfcNamedUnit(), aUnit);
    EXPECT_TRUE (anAssignment->Units[1].IsNull());
    EXPECT_TRUE (anAssignment->Units[2].IsNull());
}

// A record is read into exactly the class of its keyword; a driver handed an
// entity of another class throws.
TEST (IFCSchema_Record, ExactClassAndWrongClass)
{
    IFCTest::Model aModel;
    ASSERT_TRUE (aModel.Read ("#1=IFCWALL('a',$,$,$,$,$,$,$);#2=IFCWALLSTANDARDCASE('b',$,$,$,$,$,$,$);"
                              "#3=IFCBUILDINGELEMENT('c',$,$,$,$,$,$,'t');"));
    ASSERT_TRUE (aModel.Entity (1) && aModel.Entity (2) && aModel.Entity (3));
    EXPECT_EQ (typeid (*aModel.Entity (1)), typeid (vi::IFCSchema_IfcWall));
    EXPECT_EQ (typeid (*aModel.Entity (2)), typeid (vi::IFCSchema_IfcWallStandardCase));
    EXPECT_EQ (typeid (*aModel.Entity (3)), typeid (vi::IFCSchema_IfcBuildingElement));

    const vi::P21RM_DriverTable& aTable = vi::P21RM_Parser<vi::IFCBase_Model>::GetDrivers();
    const vi::P21RM_ParserContext aContext (&aTable, &aModel.Data());
    boost::string_view aText ("'d',$,$,$,$,$,$,$)");
    EXPECT_THROW (aTable.find (IFCTest::Text ("IFCWALL"))->second->Paste (aText, *aModel.Entity (3), aContext, true),
                  std::bad_cast);
}

} // namespace IFCSchema_RecordTestLocal
