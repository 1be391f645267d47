/*
 * Builds the lookup tables that pair kernel geometry classes and shape types with their STEP
 * drivers, and makes generators wired to them. Each table is a function-local static, filled on
 * first call and shared by the generators made here. Start-up calls InitStatic to fill the four
 * tables early. The overloads of CreateGenerator funnel into the one taking a parameter set, which
 * installs a geometry mapper and a topology mapper on one generator, so a driver can paste
 * sub-shapes, curves and surfaces through the generator it was called with.
 */
#include <STEPWGTopo_GeneratorHelper.hxx>

#include <Base_GeneratorV2.hxx>
#include <STEPBase_Helper.hxx>
#include <STEPModelWG_PartConverterContext.hxx>
#include <STEPWGGeom_Drivers.hxx>
#include <STEPWGTopo_GeneratorContext.hxx>
#include <STEPWGTopo_ShapeDriver.hxx>
#include <STEP_WriterParameters.hxx>

namespace velto {
namespace internal {

namespace STEPWGTopo_GeneratorHelperLocal {

typedef STEPWGTopo_GeneratorHelper::ShapeTraits     ShapeTraits;
typedef STEPWGTopo_GeneratorHelper::TransientTraits TransientTraits;

// Takes the key from the driver class itself, so the key and the driver cannot disagree: naming T
// once settles both.
template <typename T>
void BindTransient (TransientTraits::DriverMapType& theTable)
{
    const boost::shared_ptr<TransientTraits::DriverType> aDriver (new STEPWG_TransientDriver<T>());
    theTable.Bind (STEPWG_TransientDriver<T>::GetSourceType(), aDriver);
}

// The caller gives both T and K, and they must describe the same kind of shape, because K alone is
// the lookup key. The DoPaste specialisations have to be declared before this template is
// instantiated, which is why the shape driver header is included above.
template <typename T, TopAbs_ShapeEnum K>
void BindShape (ShapeTraits::DriverMapType& theTable)
{
    const boost::shared_ptr<ShapeTraits::DriverType> aDriver (new STEPWG_ShapeDriver<T, K>());
    theTable.Bind (K, aDriver);
}

// The tables are made once by the library's start-up, which runs under its
// own lock before any writer works.
const bool THE_IS_REGISTERED = (STEPBase_Helper::RegisterStartUp (STEPBase_StartUpStep_TopologyHelper,
                                                                   &STEPWGTopo_GeneratorHelper::InitStatic),
                                true);

} // namespace STEPWGTopo_GeneratorHelperLocal

// =======================================================================
const boost::shared_ptr<STEPWGTopo_GeneratorHelper::TransientTraits::DriverMapType>& STEPWGTopo_GeneratorHelper::TransientDriverTable()
{
    namespace L = STEPWGTopo_GeneratorHelperLocal;
    // The lambda runs once, on the first call, and C++ makes other threads wait for it. Later
    // calls return the same pointer, so a change to the map would reach each generator that uses
    // it.
    static const boost::shared_ptr<TransientTraits::DriverMapType> THE_TABLE = [] () {
        boost::shared_ptr<TransientTraits::DriverMapType> aTable (new TransientTraits::DriverMapType());
        L::BindTransient<Geom_BSplineSurface> (*aTable);
        L::BindTransient<Geom_ConicalSurface> (*aTable);
        L::BindTransient<Geom_CylindricalSurface> (*aTable);
        L::BindTransient<Geom_OffsetSurface> (*aTable);
        L::BindTransient<Geom_Plane> (*aTable);
        L::BindTransient<Geom_RectangularTrimmedSurface> (*aTable);
        L::BindTransient<Geom_SphericalSurface> (*aTable);
        L::BindTransient<Geom_SurfaceOfLinearExtrusion> (*aTable);
        L::BindTransient<Geom_SurfaceOfRevolution> (*aTable);
        L::BindTransient<Geom_ToroidalSurface> (*aTable);
        // The 3D and 2D curve classes have no common Geom base, so each needs its own entry:
        // Geom_Circle does not serve an edge's Geom2d_Circle p-curve. Bezier curves and parabolas
        // are not bound here; the face driver's p-curve step turns such 2D curves into B-splines
        // before it asks for a driver.
        L::BindTransient<Geom_BSplineCurve> (*aTable);
        L::BindTransient<Geom2d_BSplineCurve> (*aTable);
        L::BindTransient<Geom_Circle> (*aTable);
        L::BindTransient<Geom2d_Circle> (*aTable);
        L::BindTransient<Geom_Ellipse> (*aTable);
        L::BindTransient<Geom2d_Ellipse> (*aTable);
        L::BindTransient<Geom_Line> (*aTable);
        L::BindTransient<Geom2d_Line> (*aTable);
        L::BindTransient<Geom_OffsetCurve> (*aTable);
        L::BindTransient<Geom2d_OffsetCurve> (*aTable);
        L::BindTransient<Geom_TrimmedCurve> (*aTable);
        L::BindTransient<Geom2d_TrimmedCurve> (*aTable);
        return aTable;
    }();
    return THE_TABLE;
}

const boost::shared_ptr<STEPWGTopo_GeneratorHelper::TransientTraits::BinderFactoryMapType>&
STEPWGTopo_GeneratorHelper::TransientBinderFactoryTable()
{
    static const boost::shared_ptr<TransientTraits::BinderFactoryMapType> THE_TABLE = [] () {
        boost::shared_ptr<TransientTraits::BinderFactoryMapType> aTable (new TransientTraits::BinderFactoryMapType());
        TransientTraits::AddDefaultBinders (*aTable);
        return aTable;
    }();
    return THE_TABLE;
}

const boost::shared_ptr<STEPWGTopo_GeneratorHelper::ShapeTraits::DriverMapType>& STEPWGTopo_GeneratorHelper::ShapeDriverTable()
{
    namespace L = STEPWGTopo_GeneratorHelperLocal;
    // Keyed by TopAbs_ShapeEnum value, one entry for each level from vertex to solid. Compounds
    // and compsolids have no entry.
    static const boost::shared_ptr<ShapeTraits::DriverMapType> THE_TABLE = [] () {
        boost::shared_ptr<ShapeTraits::DriverMapType> aTable (new ShapeTraits::DriverMapType());
        L::BindShape<TopoDS_Vertex, TopAbs_VERTEX> (*aTable);
        L::BindShape<TopoDS_Edge, TopAbs_EDGE> (*aTable);
        L::BindShape<TopoDS_Wire, TopAbs_WIRE> (*aTable);
        L::BindShape<TopoDS_Face, TopAbs_FACE> (*aTable);
        L::BindShape<TopoDS_Shell, TopAbs_SHELL> (*aTable);
        L::BindShape<TopoDS_Solid, TopAbs_SOLID> (*aTable);
        return aTable;
    }();
    return THE_TABLE;
}

const boost::shared_ptr<STEPWGTopo_GeneratorHelper::ShapeTraits::BinderFactoryMapType>& STEPWGTopo_GeneratorHelper::ShapeBinderFactoryTable()
{
    static const boost::shared_ptr<ShapeTraits::BinderFactoryMapType> THE_TABLE = [] () {
        boost::shared_ptr<ShapeTraits::BinderFactoryMapType> aTable (new ShapeTraits::BinderFactoryMapType());
        ShapeTraits::AddDefaultBinders (*aTable);
        return aTable;
    }();
    return THE_TABLE;
}

// The returned references are dropped on purpose: the calls matter only for filling the statics.
// No table reads another, so their order is free, and a second run finds them filled and changes
// nothing.
void STEPWGTopo_GeneratorHelper::InitStatic()
{
    TransientDriverTable();
    TransientBinderFactoryTable();
    ShapeDriverTable();
    ShapeBinderFactoryTable();
}

// =======================================================================
boost::shared_ptr<Base_GeneratorV2> STEPWGTopo_GeneratorHelper::CreateGenerator (const STEP_WriterParametersImpl&                    theParameters,
                                                                                 const std::shared_ptr<Base_RWInfo>&                 theRWInfo,
                                                                                 const std::shared_ptr<STEPWGTopo_GeneratorContext>& theContext,
                                                                                 const Base_UTF16String&                             theName)
{
    // The context travels as the generator's general context; the shape drivers get it back with a
    // dynamic_cast and skip names, styles and layers when that gives null.
    boost::shared_ptr<Base_GeneratorV2> aGenerator = Base_GeneratorV2::Create (
        theParameters.myConcurrency, theParameters.UnitCoef(), theParameters.myAngleCoefficient, theRWInfo, theContext);
    const TCollection_ExtendedString aName = theName.ToExtendedString();

    // Both mappers are needed on the same generator: the face driver, for example, pastes its
    // surface through the first and its wires through the second.
    aGenerator->Impl().SetTransientMapper (aName, TransientDriverTable(), TransientBinderFactoryTable());
    aGenerator->Impl().SetShapeMapper (aName, ShapeDriverTable(), ShapeBinderFactoryTable());
    return aGenerator;
}

// Both thePartContext and its Parameters are dereferenced without a test, so they must be set. The
// part's name becomes the message prefix for each of its bodies.
boost::shared_ptr<Base_GeneratorV2> STEPWGTopo_GeneratorHelper::CreateGenerator (const ModelData_BRepRepresentation&                      theRepresentation,
                                                                                 const ModelData_Body&                                    theBody,
                                                                                 const std::shared_ptr<STEPModelWG_PartConverterContext>& thePartContext)
{
    const std::shared_ptr<STEPWGTopo_GeneratorContext> aContext =
        std::make_shared<STEPWGTopo_GeneratorContext> (theRepresentation, theBody, thePartContext);
    return CreateGenerator (*thePartContext->Parameters, thePartContext->RWInfo, aContext, thePartContext->PartName);
}

// With a null context, shapes pasted here get no attributes, and the faces' p-curves are written
// only where the geometry itself calls for them, since the option and the uncertainty test both
// need a part context.
boost::shared_ptr<Base_GeneratorV2> STEPWGTopo_GeneratorHelper::CreateGenerator()
{
    const STEP_WriterParametersImpl aParameters;
    return CreateGenerator (aParameters, std::shared_ptr<Base_RWInfo>(), std::shared_ptr<STEPWGTopo_GeneratorContext>(), Base_UTF16String());
}

} // namespace internal
} // namespace velto
