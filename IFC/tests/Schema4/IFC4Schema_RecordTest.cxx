// The records the IFC4 write drivers and the writer dispatcher make: one
// table of golden records over the shapes that can go wrong (absent values,
// null references, empty lists and rows, classes without attributes of their
// own, inherited lists, typed values in selects, the own-attributes form).

#include <IFC4Test.hxx>

#include <IFC4Schema_IfcAdvancedBrepWithVoids.hxx>
#include <IFC4Schema_IfcApplication.hxx>
#include <IFC4Schema_IfcAxis2Placement3D.hxx>
#include <IFC4Schema_IfcBSplineSurfaceWithKnots.hxx>
#include <IFC4Schema_IfcBuilding.hxx>
#include <IFC4Schema_IfcBuildingElementProxy.hxx>
#include <IFC4Schema_IfcBuildingStorey.hxx>
#include <IFC4Schema_IfcCartesianPoint.hxx>
#include <IFC4Schema_IfcCartesianPointList3D.hxx>
#include <IFC4Schema_IfcCartesianTransformationOperator3D.hxx>
#include <IFC4Schema_IfcCircle.hxx>
#include <IFC4Schema_IfcClosedShell.hxx>
#include <IFC4Schema_IfcCurveStyle.hxx>
#include <IFC4Schema_IfcDerivedUnit.hxx>
#include <IFC4Schema_IfcDimensionalExponents.hxx>
#include <IFC4Schema_IfcDirection.hxx>
#include <IFC4Schema_IfcDraughtingPreDefinedCurveFont.hxx>
#include <IFC4Schema_IfcEdgeCurve.hxx>
#include <IFC4Schema_IfcGeometricRepresentationContext.hxx>
#include <IFC4Schema_IfcLabelEntity.hxx>
#include <IFC4Schema_IfcLengthMeasureEntity.hxx>
#include <IFC4Schema_IfcLocalPlacement.hxx>
#include <IFC4Schema_IfcLogicalEntity.hxx>
#include <IFC4Schema_IfcLoop.hxx>
#include <IFC4Schema_IfcMeasureValueEntity.hxx>
#include <IFC4Schema_IfcMeasureWithUnit.hxx>
#include <IFC4Schema_IfcOrganization.hxx>
#include <IFC4Schema_IfcOrientedEdge.hxx>
#include <IFC4Schema_IfcOwnerHistory.hxx>
#include <IFC4Schema_IfcParameterValueEntity.hxx>
#include <IFC4Schema_IfcPerson.hxx>
#include <IFC4Schema_IfcPlane.hxx>
#include <IFC4Schema_IfcPoint.hxx>
#include <IFC4Schema_IfcPolyLoop.hxx>
#include <IFC4Schema_IfcPostalAddress.hxx>
#include <IFC4Schema_IfcPresentationLayerWithStyle.hxx>
#include <IFC4Schema_IfcProject.hxx>
#include <IFC4Schema_IfcPropertySet.hxx>
#include <IFC4Schema_IfcPropertySingleValue.hxx>
#include <IFC4Schema_IfcRationalBSplineSurfaceWithKnots.hxx>
#include <IFC4Schema_IfcRealEntity.hxx>
#include <IFC4Schema_IfcRelConnects.hxx>
#include <IFC4Schema_IfcRelDefinesByProperties.hxx>
#include <IFC4Schema_IfcRoot.hxx>
#include <IFC4Schema_IfcSIUnit.hxx>
#include <IFC4Schema_IfcShapeRepresentation.hxx>
#include <IFC4Schema_IfcSimpleValueEntity.hxx>
#include <IFC4Schema_IfcSurfaceStyleRendering.hxx>
#include <IFC4Schema_IfcTextEntity.hxx>
#include <IFC4Schema_IfcTimeStampEntity.hxx>
#include <IFC4Schema_IfcTrimmedCurve.hxx>
#include <IFC4Schema_IfcUnitAssignment.hxx>
#include <IFC4Schema_IfcVertexPoint.hxx>

#include <gtest/gtest.h>

#include <functional>

namespace IFC4Schema_RecordTestLocal {

namespace vi = velto::internal;
using IFC4Test::Select;
using IFC4Test::Value;

// Checks the exact text written for IFC4 entities. Each table case pairs an expected record with a
// function that builds the entity; one loop then builds it in a model of its own, writes it and
// compares the two texts. Referenced entities are made through the model's Add, whose argument is
// the number that appears after "#" in the record. A second test does the same by hand for values
// that carry no type name. The cases share no state, so one can be added, moved or removed without
// touching the others.
typedef boost::intrusive_ptr<vi::IFC4Schema_IfcCartesianPoint> PointPtr;

// One golden record. The entity is built by a function rather than stored ready made, because the
// entities it refers to must be numbered by the same model that later writes it.
struct Case
{
    // The whole record from the class keyword to the closing parenthesis, with no instance number
    // in front and no semicolon behind. It is empty where nothing is to be written.
    const char*                                                   Expected;
    // The model is passed in to number the entities referred to; the entity returned is the one
    // written and gets no number here. The lambdas return pointers to the concrete class, which
    // convert to the common entity pointer.
    std::function<vi::P21Schema_EntityPtr (IFC4Test::Model&)>     Make;
    // Handed on as the second argument of Write: true asks for the full record, inherited
    // attributes first, false for the own-attributes form.
    bool                                                          IsFull;
};

// Attributes stand in schema order, those of the supertypes first, whatever order a lambda assigns
// them in. Four marks keep the kinds of "nothing" apart: "$" for an absent optional, "*" for a
// null reference or empty select, "()" for an empty list and two apostrophes for an empty string.
// A change to how one of them is written shows up in several cases at once.
TEST (IFC4Schema_Record, GoldenRecords)
{
    // Fields that a lambda leaves alone are part of the expectation too: they pin the defaults a
    // new entity starts with, so a changed default fails here even if the writing code stays the
    // same.
    const Case THE_CASES[] = {
        // A list of reals; no leading "," where the supertypes hold nothing.
        { "IFCCARTESIANPOINT((1.0,2.0,3.0))", [] (IFC4Test::Model&) {
              auto p = vi::make_intrusive<vi::IFC4Schema_IfcCartesianPoint>();
              // Whole reals keep a decimal part, so 1. is written as 1.0. Part 21 tells reals from
              // integers by the decimal point, and a bare 1 would read back as an integer.
              p->Coordinates = { 1., 2., 3. };
              return p; }, true },
        { "IFCCARTESIANPOINT(())", [] (IFC4Test::Model&) { return vi::make_intrusive<vi::IFC4Schema_IfcCartesianPoint>(); }, true },
        { "IFCDIRECTION((0.0,0.0,1.0))", [] (IFC4Test::Model&) {
              auto d = vi::make_intrusive<vi::IFC4Schema_IfcDirection>();
              d->DirectionRatios = { 0., 0., 1. };
              return d; }, true },
        // The inherited reference only, and "*" for a null one.
        { "IFCPLANE(#12)", [] (IFC4Test::Model& m) {
              auto p = vi::make_intrusive<vi::IFC4Schema_IfcPlane>();
              // The position belongs to the supertype IfcElementarySurface, and IfcPlane adds
              // nothing after it, so the record must close without a trailing comma.
              p->Position = m.Add<vi::IFC4Schema_IfcAxis2Placement3D> (12);
              return p; }, true },
        { "IFCPLANE(*)", [] (IFC4Test::Model&) { return vi::make_intrusive<vi::IFC4Schema_IfcPlane>(); }, true },
        // No attribute anywhere in the chain.
        { "IFCLOOP()", [] (IFC4Test::Model&) { return vi::make_intrusive<vi::IFC4Schema_IfcLoop>(); }, true },
        { "IFCPOINT()", [] (IFC4Test::Model&) { return vi::make_intrusive<vi::IFC4Schema_IfcPoint>(); }, true },
        // A null list element stays in its place.
        { "IFCPOLYLOOP((#5,*,#7))", [] (IFC4Test::Model& m) {
              auto l = vi::make_intrusive<vi::IFC4Schema_IfcPolyLoop>();
              // The middle point is null. Skipping it would give (#5,#7), a shorter list in which
              // the last point has moved from third to second place.
              l->Polygon = { m.Add<vi::IFC4Schema_IfcCartesianPoint> (5), PointPtr(), m.Add<vi::IFC4Schema_IfcCartesianPoint> (7) };
              return l; }, true },
        { "IFCCLOSEDSHELL((#11,*,#13))", [] (IFC4Test::Model& m) {
              auto s = vi::make_intrusive<vi::IFC4Schema_IfcClosedShell>();
              // The same rule for a list held by a supertype of the closed shell; the
              // own-attributes case for this class near the end shows that the list is not its
              // own.
              s->CfsFaces = { m.Add<vi::IFC4Schema_IfcFace> (11), nullptr, m.Add<vi::IFC4Schema_IfcFace> (13) };
              return s; }, true },
        { "IFCADVANCEDBREPWITHVOIDS(#7,())", [] (IFC4Test::Model& m) {
              auto b = vi::make_intrusive<vi::IFC4Schema_IfcAdvancedBrepWithVoids>();
              // The inherited outer shell comes first, then the class's own list of voids. That
              // list is not optional, so leaving it unset gives "()" and not "$".
              b->Outer = m.Add<vi::IFC4Schema_IfcClosedShell> (7);
              return b; }, true },
        // Lists of lists: an empty row, and none at all.
        { "IFCBSPLINESURFACEWITHKNOTS(3,1,((#1,#2),()),.UNSPECIFIED.,.U.,.F.,.F.,(4),(2),(0.0,1.0),(0.0,1.0),.UNSPECIFIED.)",
          [] (IFC4Test::Model& m) {
              auto s = vi::make_intrusive<vi::IFC4Schema_IfcBSplineSurfaceWithKnots>();
              // Degrees are integers and are written without a decimal point, unlike the knots
              // further on in the same record.
              s->UDegree = 3;
              s->VDegree = 1;
              // Two rows, the second without points, give ((#1,#2),()). The empty row keeps its
              // own parentheses; dropping it would change the number of rows.
              s->ControlPointsList = { { m.Add<vi::IFC4Schema_IfcCartesianPoint> (1), m.Add<vi::IFC4Schema_IfcCartesianPoint> (2) }, {} };
              s->SurfaceForm = vi::IFC4Schema_IfcBSplineSurfaceForm_UNSPECIFIED;
              // Sets one of the three logicals. The other two stay at their default, so the record
              // reads .U.,.F.,.F. and shows that unknown is not folded into false.
              s->UClosed = vi::IFC4Schema_IfcLogical_U;
              // One multiplicity stands against two knots in each direction. The lists go out as
              // they are: writing does not check that their lengths fit together, so a case may
              // hold geometry that makes no sense.
              s->UMultiplicities = { 4 };
              s->VMultiplicities = { 2 };
              s->UKnots = { 0., 1. };
              s->VKnots = { 0., 1. };
              s->KnotSpec = vi::IFC4Schema_IfcKnotType_UNSPECIFIED;
              return s; }, true },
        { "IFCRATIONALBSPLINESURFACEWITHKNOTS(0,0,(),.PLANE_SURF.,.F.,.F.,.F.,(),(),(),(),.UNIFORM_KNOTS.,((),(1.0,2.0)))",
          [] (IFC4Test::Model&) {
              auto s = vi::make_intrusive<vi::IFC4Schema_IfcRationalBSplineSurfaceWithKnots>();
              // The weights are the attribute this subclass adds, so they come last, after
              // everything from the surface without weights. With the rest untouched, the case
              // also fixes the defaults: 0 for the degrees, .F. for the logicals, "()" for the
              // lists, and .PLANE_SURF. and .UNIFORM_KNOTS. for the two enumerations.
              s->WeightsData = { {}, { 1., 2. } };
              return s; }, true },
        { "IFCCARTESIANPOINTLIST3D(((0.0,0.0,0.0),(1.0,0.0,0.0)))", [] (IFC4Test::Model&) {
              auto l = vi::make_intrusive<vi::IFC4Schema_IfcCartesianPointList3D>();
              // Rows of plain reals instead of references: the nesting is the same as for the
              // control points, but the coordinates stand in the record itself and no point entity
              // is numbered.
              l->CoordList = { { 0., 0., 0. }, { 1., 0., 0. } };
              return l; }, true },
        { "IFCCARTESIANPOINTLIST3D(())", [] (IFC4Test::Model&) { return vi::make_intrusive<vi::IFC4Schema_IfcCartesianPointList3D>(); }, true },
        // Absent optional values, a mandatory reference among them.
        { "IFCCARTESIANTRANSFORMATIONOPERATOR3D($,$,#5,1.0,$)", [] (IFC4Test::Model& m) {
              auto o = vi::make_intrusive<vi::IFC4Schema_IfcCartesianTransformationOperator3D>();
              // The general operator contributes $,$,#5,1.0 and the 3D class adds its third axis
              // at the end, hence the "$" after the scale. The reference in third place shows that
              // absent values before it still hold their places.
              o->LocalOrigin = m.Add<vi::IFC4Schema_IfcCartesianPoint> (5);
              o->Scale = 1.;
              return o; }, true },
        { "IFCAXIS2PLACEMENT3D(#5,$,$)", [] (IFC4Test::Model& m) {
              auto a = vi::make_intrusive<vi::IFC4Schema_IfcAxis2Placement3D>();
              a->Location = m.Add<vi::IFC4Schema_IfcCartesianPoint> (5);
              return a; }, true },
        // Fresh entities: mandatory references "*", integers 0, optionals "$".
        { "IFCOWNERHISTORY(*,*,$,$,$,$,$,0)", [] (IFC4Test::Model&) { return vi::make_intrusive<vi::IFC4Schema_IfcOwnerHistory>(); }, true },
        { "IFCGEOMETRICREPRESENTATIONCONTEXT($,$,0,$,*,$)", [] (IFC4Test::Model&) {
              // The dimension is an integer that has no absent state and shows as 0. The "*" in
              // fifth place is the coordinate system, a mandatory select that holds nothing yet.
              return vi::make_intrusive<vi::IFC4Schema_IfcGeometricRepresentationContext>(); }, true },
        { "IFCAPPLICATION(*,'','','')", [] (IFC4Test::Model&) { return vi::make_intrusive<vi::IFC4Schema_IfcApplication>(); }, true },
        { "IFCTRIMMEDCURVE(*,(),(),.F.,.CARTESIAN.)", [] (IFC4Test::Model&) { return vi::make_intrusive<vi::IFC4Schema_IfcTrimmedCurve>(); }, true },
        { "IFCPRESENTATIONLAYERWITHSTYLE('Layer',$,(),$,.F.,.F.,.F.,())", [] (IFC4Test::Model&) {
              auto l = vi::make_intrusive<vi::IFC4Schema_IfcPresentationLayerWithStyle>();
              // Name and the two lists are mandatory, description and identifier optional, which
              // gives both "()" and "$" in one record. The three .F. are the layer's logicals at
              // their default.
              l->Name = "Layer";
              return l; }, true },
        // The root part: an empty GlobalId is two apostrophes, never "$".
        { "IFCROOT('',$,$,$)", [] (IFC4Test::Model&) { return vi::make_intrusive<vi::IFC4Schema_IfcRoot>(); }, true },
        { "IFCRELCONNECTS('g',$,$,$)", [] (IFC4Test::Model&) {
              auto r = vi::make_intrusive<vi::IFC4Schema_IfcRelConnects>();
              // IfcRelConnects adds no attributes, so the record holds the root's four values
              // under the subclass's own keyword.
              r->GlobalId = "g";
              return r; }, true },
        { "IFCBUILDING('g',$,$,$,$,$,$,$,$,$,$,$)", [] (IFC4Test::Model&) {
              auto b = vi::make_intrusive<vi::IFC4Schema_IfcBuilding>();
              // Eleven absent values follow the GlobalId, gathered from several supertype levels
              // and the class itself. A level written twice or left out would change the count.
              b->GlobalId = "g";
              return b; }, true },
        { "IFCBUILDINGSTOREY('',$,$,$,$,$,$,$,$,3.5)", [] (IFC4Test::Model&) {
              auto s = vi::make_intrusive<vi::IFC4Schema_IfcBuildingStorey>();
              // The class's own attribute comes last, after the nine inherited places, eight of
              // them absent.
              s->Elevation = 3.5;
              return s; }, true },
        // A present reference that is null is "*", an absent one "$".
        { "IFCBUILDINGELEMENTPROXY('',$,$,$,$,*,$,$,.ELEMENT.)", [] (IFC4Test::Model&) {
              auto p = vi::make_intrusive<vi::IFC4Schema_IfcBuildingElementProxy>();
              // Assigning a null pointer of the field's type makes the optional present with
              // nothing in it, so the sixth place becomes "*". Left alone it would be "$", as in
              // the building record above.
              p->ObjectPlacement = boost::intrusive_ptr<vi::IFC4Schema_IfcObjectPlacement>();
              p->PredefinedType = vi::IFC4Schema_IfcBuildingElementProxyTypeEnum_ELEMENT;
              return p; }, true },
        // A present list: "()" when empty, "$" when absent.
        { "IFCPROJECT('',$,$,$,$,$,$,(#5,#6),$)", [] (IFC4Test::Model& m) {
              auto p = vi::make_intrusive<vi::IFC4Schema_IfcProject>();
              // The list type is spelled out because the field is an optional around a list. Its
              // elements are pointers to the supertype, so geometric contexts convert to it as
              // they are put in.
              p->RepresentationContexts = vi::IFC4Schema_List<boost::intrusive_ptr<vi::IFC4Schema_IfcRepresentationContext> > {
                  m.Add<vi::IFC4Schema_IfcGeometricRepresentationContext> (5), m.Add<vi::IFC4Schema_IfcGeometricRepresentationContext> (6) };
              return p; }, true },
        { "IFCPROJECT('',$,$,$,$,$,$,(),$)", [] (IFC4Test::Model&) {
              auto p = vi::make_intrusive<vi::IFC4Schema_IfcProject>();
              // Makes the optional hold an empty list; without this call the eighth place would be
              // "$". The difference matters when the record is read back: a list with no entries
              // is not the same as no list.
              p->RepresentationContexts.emplace();
              return p; }, true },
        { "IFCPOSTALADDRESS($,$,$,$,(),$,$,$,$,$)", [] (IFC4Test::Model&) {
              auto a = vi::make_intrusive<vi::IFC4Schema_IfcPostalAddress>();
              a->AddressLines.emplace();
              return a; }, true },
        { "IFCPERSON($,'Smith',$,('A.'),$,$,(),$)", [] (IFC4Test::Model&) {
              auto p = vi::make_intrusive<vi::IFC4Schema_IfcPerson>();
              // One record mixes the states side by side: a present string, a present list of one
              // string, a present empty list for the roles, and "$" for the rest.
              p->FamilyName = vi::IFC4Schema_String ("Smith");
              p->MiddleNames = vi::IFC4Schema_List<vi::IFC4Schema_String> { "A." };
              p->Roles.emplace();
              return p; }, true },
        { "IFCORGANIZATION($,'',$,(*),$)", [] (IFC4Test::Model&) {
              auto o = vi::make_intrusive<vi::IFC4Schema_IfcOrganization>();
              // A list with one null entry is written (*), which must stay distinct from the "()"
              // of an empty list. The mandatory name, left unset, shows as two apostrophes and not
              // as "$".
              o->Roles = vi::IFC4Schema_List<boost::intrusive_ptr<vi::IFC4Schema_IfcActorRole> > { nullptr };
              return o; }, true },
        // Selects: a record by its number, an empty one "*".
        { "IFCLOCALPLACEMENT($,#11)", [] (IFC4Test::Model& m) {
              auto p = vi::make_intrusive<vi::IFC4Schema_IfcLocalPlacement>();
              // The select leaves no trace in the record: the text is #11, just as for a direct
              // reference. The class held, here the 3D placement, can be learned from record #11
              // alone.
              p->RelativePlacement = Select<vi::IFC4Schema_IfcAxis2Placement> (m.Add<vi::IFC4Schema_IfcAxis2Placement3D> (11));
              return p; }, true },
        { "IFCCIRCLE(*,2.0)", [] (IFC4Test::Model&) {
              auto c = vi::make_intrusive<vi::IFC4Schema_IfcCircle>();
              // The position is a mandatory select inherited by the circle and left empty, so "*"
              // stands before the radius.
              c->Radius = 2.;
              return c; }, true },
        // Typed values stand in place, nested ones inside their holder.
        { "IFCMEASUREWITHUNIT(IFCLENGTHMEASURE(2.5),*)", [] (IFC4Test::Model&) {
              auto m = vi::make_intrusive<vi::IFC4Schema_IfcMeasureWithUnit>();
              // The number is wrapped twice, as a length measure and then as the content of the
              // select, but the select adds no text: 2.5 becomes IFCLENGTHMEASURE(2.5). The unit
              // is left empty and gives "*".
              m->ValueComponent = Select<vi::IFC4Schema_IfcValue> (Value<vi::IFC4Schema_IfcLengthMeasureEntity> (2.5));
              return m; }, true },
        { "IFCMEASUREWITHUNIT(IFCLENGTHMEASURE(1.0E05),#4)", [] (IFC4Test::Model& m) {
              auto w = vi::make_intrusive<vi::IFC4Schema_IfcMeasureWithUnit>();
              // Fixes the exponent form of a real: 100000 is written 1.0E05, with a decimal part,
              // a capital E and a two-digit exponent.
              w->ValueComponent = Select<vi::IFC4Schema_IfcValue> (Value<vi::IFC4Schema_IfcLengthMeasureEntity> (100000.));
              w->UnitComponent = Select<vi::IFC4Schema_IfcUnit> (m.Add<vi::IFC4Schema_IfcSIUnit> (4));
              return w; }, true },
        { "IFCPROPERTYSINGLEVALUE('X',$,IFCMEASUREVALUE(IFCLENGTHMEASURE(2.5)),$)", [] (IFC4Test::Model&) {
              auto p = vi::make_intrusive<vi::IFC4Schema_IfcPropertySingleValue>();
              p->Name = "X";
              // Built from the inside out: 2.5 becomes a length measure, that goes into a measure
              // select, the select into a measure value entity, and that into the outer select.
              // Both entities write their keyword around their content, giving
              // IFCMEASUREVALUE(IFCLENGTHMEASURE(2.5)).
              p->NominalValue = Select<vi::IFC4Schema_IfcValue> (Value<vi::IFC4Schema_IfcMeasureValueEntity> (
                  Select<vi::IFC4Schema_IfcMeasureValue> (Value<vi::IFC4Schema_IfcLengthMeasureEntity> (2.5))));
              return p; }, true },
        { "IFCPROPERTYSINGLEVALUE('X',$,IFCREAL(0.5),$)", [] (IFC4Test::Model&) {
              auto p = vi::make_intrusive<vi::IFC4Schema_IfcPropertySingleValue>();
              p->Name = "X";
              // Here the real goes straight into the value select, with no simple value entity
              // between. The nesting is written as it was built; no missing level is filled in.
              p->NominalValue = Select<vi::IFC4Schema_IfcValue> (Value<vi::IFC4Schema_IfcRealEntity> (0.5));
              return p; }, true },
        { "IFCPROPERTYSINGLEVALUE('Material',$,IFCSIMPLEVALUE(IFCLABEL('Steel')),#12)", [] (IFC4Test::Model& m) {
              auto p = vi::make_intrusive<vi::IFC4Schema_IfcPropertySingleValue>();
              p->Name = "Material";
              // The counterpart with the middle level present: the label sits in a simple value,
              // and both keywords appear. Together with the case above it shows that both shapes
              // are kept apart.
              p->NominalValue = Select<vi::IFC4Schema_IfcValue> (Value<vi::IFC4Schema_IfcSimpleValueEntity> (
                  Select<vi::IFC4Schema_IfcSimpleValue> (Value<vi::IFC4Schema_IfcLabelEntity> (vi::IFC4Schema_String ("Steel")))));
              p->Unit = Select<vi::IFC4Schema_IfcUnit> (m.Add<vi::IFC4Schema_IfcSIUnit> (12));
              return p; }, true },
        { "IFCPROPERTYSINGLEVALUE('T',$,IFCTIMESTAMP(-7),$)", [] (IFC4Test::Model&) {
              auto p = vi::make_intrusive<vi::IFC4Schema_IfcPropertySingleValue>();
              p->Name = "T";
              // A time stamp is an integer, so -7 goes out with its sign and without a decimal
              // part.
              p->NominalValue = Select<vi::IFC4Schema_IfcValue> (Value<vi::IFC4Schema_IfcTimeStampEntity> (-7));
              return p; }, true },
        { "IFCPROPERTYSINGLEVALUE('',$,*,$)", [] (IFC4Test::Model&) {
              auto p = vi::make_intrusive<vi::IFC4Schema_IfcPropertySingleValue>();
              // The optional is present but its select is empty, which gives "*"; with the
              // optional absent the same place would be "$".
              p->NominalValue.emplace();
              return p; }, true },
        { "IFCPROPERTYSINGLEVALUE('',$,IFCLOGICAL(.U.),$)", [] (IFC4Test::Model&) {
              auto p = vi::make_intrusive<vi::IFC4Schema_IfcPropertySingleValue>();
              p->NominalValue = Select<vi::IFC4Schema_IfcValue> (Value<vi::IFC4Schema_IfcLogicalEntity> (vi::IFC4Schema_IfcLogical_U));
              return p; }, true },
        { "IFCTRIMMEDCURVE(#20,(#21,IFCPARAMETERVALUE(0.5)),(#22,IFCPARAMETERVALUE(1.5)),.T.,.PARAMETER.)", [] (IFC4Test::Model& m) {
              auto c = vi::make_intrusive<vi::IFC4Schema_IfcTrimmedCurve>();
              c->BasisCurve = m.Add<vi::IFC4Schema_IfcCircle> (20);
              // One list mixes both kinds of select content: the point goes out as its number,
              // #21, and the parameter in place as IFCPARAMETERVALUE(0.5). The order of the
              // elements is kept.
              c->Trim1 = { Select<vi::IFC4Schema_IfcTrimmingSelect> (m.Add<vi::IFC4Schema_IfcCartesianPoint> (21)),
                           Select<vi::IFC4Schema_IfcTrimmingSelect> (Value<vi::IFC4Schema_IfcParameterValueEntity> (0.5)) };
              c->Trim2 = { Select<vi::IFC4Schema_IfcTrimmingSelect> (m.Add<vi::IFC4Schema_IfcCartesianPoint> (22)),
                           Select<vi::IFC4Schema_IfcTrimmingSelect> (Value<vi::IFC4Schema_IfcParameterValueEntity> (1.5)) };
              c->SenseAgreement = true;
              c->MasterRepresentation = vi::IFC4Schema_IfcTrimmingPreference_PARAMETER;
              return c; }, true },
        // Enumerations and logicals.
        { "IFCSIUNIT(*,.LENGTHUNIT.,.MILLI.,.METRE.)", [] (IFC4Test::Model&) {
              auto u = vi::make_intrusive<vi::IFC4Schema_IfcSIUnit>();
              // The leading "*" is the inherited dimensions reference, left null. The optional
              // prefix is set here; in the fresh unit below it is "$", while the mandatory
              // enumerations show their defaults, .ABSORBEDDOSEUNIT. and .AMPERE.
              u->UnitType = vi::IFC4Schema_IfcUnitEnum_LENGTHUNIT;
              u->Prefix = vi::IFC4Schema_IfcSIPrefix_MILLI;
              u->Name = vi::IFC4Schema_IfcSIUnitName_METRE;
              return u; }, true },
        { "IFCSIUNIT(*,.ABSORBEDDOSEUNIT.,$,.AMPERE.)", [] (IFC4Test::Model&) { return vi::make_intrusive<vi::IFC4Schema_IfcSIUnit>(); }, true },
        { "IFCDERIVEDUNIT((),.USERDEFINED.,$)", [] (IFC4Test::Model&) {
              auto u = vi::make_intrusive<vi::IFC4Schema_IfcDerivedUnit>();
              // Goes by number instead of by enumerator, so the case ties the value 52 to the text
              // .USERDEFINED. and fails if the enumeration and its names get out of step there.
              u->UnitType = static_cast<vi::IFC4Schema_IfcDerivedUnitEnum> (52);
              return u; }, true },
        { "IFCDIMENSIONALEXPONENTS(0,1,-2,0,0,0,0)", [] (IFC4Test::Model&) {
              auto d = vi::make_intrusive<vi::IFC4Schema_IfcDimensionalExponents>();
              // Seven integers with no absent state: the length exponent stays 0 in first place,
              // mass is 1 in second and time -2 in third.
              d->MassExponent = 1;
              d->TimeExponent = -2;
              return d; }, true },
        { "IFCCURVESTYLE($,$,$,#9,.F.)", [] (IFC4Test::Model& m) {
              auto s = vi::make_intrusive<vi::IFC4Schema_IfcCurveStyle>();
              s->CurveColour = Select<vi::IFC4Schema_IfcColour> (m.Add<vi::IFC4Schema_IfcColourRgb> (9));
              // A false that was set is a value of its own and must appear as .F., not as an
              // absent one.
              s->ModelOrDraughting = false;
              return s; }, true },
        { "IFCDRAUGHTINGPREDEFINEDCURVEFONT('continuous')", [] (IFC4Test::Model&) {
              auto f = vi::make_intrusive<vi::IFC4Schema_IfcDraughtingPreDefinedCurveFont>();
              f->Name = "continuous";
              return f; }, true },
        { "IFCSURFACESTYLERENDERING(#30,$,$,$,$,$,$,$,.NOTDEFINED.)", [] (IFC4Test::Model& m) {
              auto r = vi::make_intrusive<vi::IFC4Schema_IfcSurfaceStyleRendering>();
              // The colour comes from the supertype and opens the record; seven absent values
              // stand between it and the mandatory reflectance method at the end.
              r->SurfaceColour = m.Add<vi::IFC4Schema_IfcColourRgb> (30);
              r->ReflectanceMethod = vi::IFC4Schema_IfcReflectanceMethodEnum_NOTDEFINED;
              return r; }, true },
        // Derived in the published schema, stored here: "*" while unset.
        { "IFCORIENTEDEDGE(*,*,#20,.F.)", [] (IFC4Test::Model& m) {
              auto e = vi::make_intrusive<vi::IFC4Schema_IfcOrientedEdge>();
              // The two vertices are not fetched from the edge element when the record is written;
              // they stay "*" although #20 is set.
              e->EdgeElement = m.Add<vi::IFC4Schema_IfcEdgeCurve> (20);
              return e; }, true },
        { "IFCEDGECURVE(#3,#4,#5,.T.)", [] (IFC4Test::Model& m) {
              auto e = vi::make_intrusive<vi::IFC4Schema_IfcEdgeCurve>();
              // Unlike the oriented edge, this class has its vertices set, so #3 and #4 fill the
              // two inherited places before the geometry.
              e->EdgeStart = m.Add<vi::IFC4Schema_IfcVertexPoint> (3);
              e->EdgeEnd = m.Add<vi::IFC4Schema_IfcVertexPoint> (4);
              e->EdgeGeometry = m.Add<vi::IFC4Schema_IfcCircle> (5);
              e->SameSense = true;
              return e; }, true },
        { "IFCUNITASSIGNMENT(())", [] (IFC4Test::Model&) { return vi::make_intrusive<vi::IFC4Schema_IfcUnitAssignment>(); }, true },
        { "IFCRELDEFINESBYPROPERTIES('g',$,$,$,(#30,#31),#40)", [] (IFC4Test::Model& m) {
              auto r = vi::make_intrusive<vi::IFC4Schema_IfcRelDefinesByProperties>();
              r->GlobalId = "g";
              r->RelatedObjects = { m.Add<vi::IFC4Schema_IfcBuilding> (30), m.Add<vi::IFC4Schema_IfcBuilding> (31) };
              // The property set is reached through a select but written as a plain number, next
              // to the list of direct references before it.
              r->RelatingPropertyDefinition = Select<vi::IFC4Schema_IfcPropertySetDefinitionSelect> (m.Add<vi::IFC4Schema_IfcPropertySet> (40));
              return r; }, true },
        { "IFCSHAPEREPRESENTATION(#11,'Body','AdvancedBrep',(#40,#41))", [] (IFC4Test::Model& m) {
              auto r = vi::make_intrusive<vi::IFC4Schema_IfcShapeRepresentation>();
              r->ContextOfItems = m.Add<vi::IFC4Schema_IfcGeometricRepresentationContext> (11);
              r->RepresentationIdentifier = vi::IFC4Schema_String ("Body");
              r->RepresentationType = vi::IFC4Schema_String ("AdvancedBrep");
              // The items are vertex points although the type text says otherwise: the string is
              // written as given and is not compared with the items.
              r->Items = { m.Add<vi::IFC4Schema_IfcVertexPoint> (40), m.Add<vi::IFC4Schema_IfcVertexPoint> (41) };
              return r; }, true },
        // Strings go out as they are held: the writer encodes them before.
        { "IFCROOT('it''s',$,'\\X2\\4E2D\\X0\\',$)", [] (IFC4Test::Model&) {
              auto r = vi::make_intrusive<vi::IFC4Schema_IfcRoot>();
              // Held with the apostrophe already doubled. The write adds just the outer pair,
              // giving 'it''s'; doubling again here would turn the two apostrophes into four.
              r->GlobalId = "it''s";
              r->Name = vi::IFC4Schema_String ("\\X2\\4E2D\\X0\\");
              return r; }, true },
        // The own-attributes form: the class's attributes only; a typed
        // value then writes nothing.
        { "IFCBUILDINGELEMENTPROXY(.ELEMENT.)", [] (IFC4Test::Model&) {
              auto p = vi::make_intrusive<vi::IFC4Schema_IfcBuildingElementProxy>();
              // Set so that its absence from the expected text proves something: an inherited
              // value that is present must still be left out of this form.
              p->GlobalId = "g";
              p->PredefinedType = vi::IFC4Schema_IfcBuildingElementProxyTypeEnum_ELEMENT;
              return p; }, false },
        { "IFCCLOSEDSHELL()", [] (IFC4Test::Model& m) {
              auto s = vi::make_intrusive<vi::IFC4Schema_IfcClosedShell>();
              // The face list belongs to a supertype, so even a filled list leaves the parentheses
              // empty. The keyword is still written, unlike for the typed value in the next case.
              s->CfsFaces = { m.Add<vi::IFC4Schema_IfcFace> (11) };
              return s; }, false },
        { "", [] (IFC4Test::Model&) { return Value<vi::IFC4Schema_IfcLengthMeasureEntity> (2.5); }, false },
        { "IFCLENGTHMEASURE(2.5)", [] (IFC4Test::Model&) { return Value<vi::IFC4Schema_IfcLengthMeasureEntity> (2.5); }, true },
        { "IFCLABEL('Wall')", [] (IFC4Test::Model&) { return Value<vi::IFC4Schema_IfcLabelEntity> (vi::IFC4Schema_String ("Wall")); }, true },
        { "IFCMEASUREVALUE(*)", [] (IFC4Test::Model&) { return vi::make_intrusive<vi::IFC4Schema_IfcMeasureValueEntity>(); }, true },
    };
    for (const Case& aCase : THE_CASES) {
        // A new model for each case lets numbers such as #5 and #11 recur in the table. It is
        // declared before the entity and so outlives it.
        IFC4Test::Model aModel;
        const vi::P21Schema_EntityPtr anEntity = aCase.Make (aModel);
        // EXPECT rather than ASSERT, so one wrong record does not hide the cases after it. The
        // failure message prints both texts, which is enough to find the case.
        EXPECT_EQ (aModel.Write (*anEntity, aCase.IsFull), aCase.Expected);
    }
}

// Unnamed values stand bare in a select; without the full-record flag they
// write nothing, as typed values do.
TEST (IFC4Schema_Record, UnnamedValues)
{
    // One model serves the three writes below. The entities are not added to it, since a value
    // written in place needs no number.
    IFC4Test::Model aModel;
    boost::intrusive_ptr<vi::P21Schema_UnnamedNumericEntity> aNumber (new vi::P21Schema_UnnamedNumericEntity());
    aNumber->myValue = 0.25;
    boost::intrusive_ptr<vi::P21Schema_UnnamedTextEntity> aText (new vi::P21Schema_UnnamedTextEntity());
    aText->myValue = "t";
    auto aMeasure = vi::make_intrusive<vi::IFC4Schema_IfcMeasureWithUnit>();
    // Both values go in through the same helper as typed ones. The text stands where a unit is
    // expected, which is enough here because the form of the record is what is tested.
    aMeasure->ValueComponent = Select<vi::IFC4Schema_IfcValue> (aNumber);
    aMeasure->UnitComponent = Select<vi::IFC4Schema_IfcUnit> (aText);
    // No keyword surrounds either value: the number appears as 0.25, and the text gets its
    // apostrophes from the write.
    EXPECT_EQ (aModel.Write (*aMeasure), "IFCMEASUREWITHUNIT(0.25,'t')");
    EXPECT_EQ (aModel.Write (*aNumber, false), "");
    EXPECT_EQ (aModel.Write (*aText, false), "");
}

} // namespace IFC4Schema_RecordTestLocal
