/*
 * Builds generators that can translate topology and geometry into IFC4 entities, all of them over
 * the same four process-wide tables. Two tables map a source type to its driver, one for shapes
 * and one for geometry, and two hold the default binder factories. A constant initialised at load
 * time registers InitStatic and the geometry helper's counterpart as start-up steps, so that the
 * tables exist before writers run. The CreateGenerator overloads for a body and for bare geometry
 * both end in the first one, which attaches the tables.
 */
#include <IFCWGTopo_GeneratorHelper.hxx>

#include <Base_Allocator.hxx>
#include <Base_GeneratorV2.hxx>
#include <IFCBase_Helper.hxx>
#include <IFCModelWG_PartConverterContext.hxx>
#include <IFCWGGeom_Drivers.hxx>
#include <IFCWGGeom_Helper.hxx>
#include <IFCWGTopo_GeneratorContext.hxx>
#include <IFCWGTopo_ShapeDriver.hxx>
#include <IFC_WriterParameters.hxx>

#include <boost/smart_ptr/make_shared.hpp>

namespace velto {
namespace internal {

namespace IFCWGTopo_GeneratorHelperLocal {

typedef IFCWGTopo_GeneratorHelper::ShapeTraits     ShapeTraits;
typedef IFCWGTopo_GeneratorHelper::TransientTraits TransientTraits;

// Adds the driver of one geometry class, keyed by the source type that the driver itself reports,
// so key and driver cannot disagree.
template <typename T>
void BindTransient (TransientTraits::DriverMapType& theTable)
{
    const boost::shared_ptr<TransientTraits::DriverType> aDriver =
        boost::allocate_shared<IFCWG_TransientDriver<T>> (Base_Allocator<IFCWG_TransientDriver<T>>());
    theTable.Bind (IFCWG_TransientDriver<T>::GetSourceType(), aDriver);
}

// Adds the driver of one topology class. The key is the enumeration value E, so T and E must name
// the same kind of shape: the compiler accepts a mismatched pair as long as such a driver can be
// instantiated.
template <typename T, TopAbs_ShapeEnum E>
void BindShape (ShapeTraits::DriverMapType& theTable)
{
    // The driver and its reference count share one block, obtained through Base_Allocator.
    const boost::shared_ptr<ShapeTraits::DriverType> aDriver =
        boost::allocate_shared<IFCWG_ShapeDriver<T, E>> (Base_Allocator<IFCWG_ShapeDriver<T, E>>());
    theTable.Bind (E, aDriver);
}

// The tables and the shared placement are made by the library's start-up,
// under its lock, before any writer works.
const bool THE_IS_REGISTERED =
    (IFCBase_Helper::RegisterStartUp (IFCBase_StartUpStep_TopologyHelper, &IFCWGTopo_GeneratorHelper::InitStatic),
     IFCBase_Helper::RegisterStartUp (IFCBase_StartUpStep_GeometryHelper, &IFCWGGeom_Helper::InitStatic),
     true);

} // namespace IFCWGTopo_GeneratorHelperLocal

// =======================================================================
const boost::shared_ptr<IFCWGTopo_GeneratorHelper::TransientTraits::DriverMapType>& IFCWGTopo_GeneratorHelper::TransientDriverTable()
{
    namespace L = IFCWGTopo_GeneratorHelperLocal;
    // A function-local static is built once, at the first call, even if threads race for it; later
    // calls return the same pointer. The pointer is constant but the map is not: a binding added
    // later would change the table under every generator that uses it.
    static const boost::shared_ptr<TransientTraits::DriverMapType> THE_TABLE = [] () {
        boost::shared_ptr<TransientTraits::DriverMapType> aTable (new TransientTraits::DriverMapType());
        // A new kernel class needs a line here, unless the driver of a bound ancestor is good
        // enough for it.
        L::BindTransient<Geom_BSplineCurve> (*aTable);
        L::BindTransient<Geom_Circle> (*aTable);
        L::BindTransient<Geom_Ellipse> (*aTable);
        L::BindTransient<Geom_Line> (*aTable);
        L::BindTransient<Geom_OffsetCurve> (*aTable);
        // ConvertEdgeCurve in the body converter relies on this entry, since it hands over each
        // wireframe edge as a trimmed curve.
        L::BindTransient<Geom_TrimmedCurve> (*aTable);
        L::BindTransient<Geom_BSplineSurface> (*aTable);
        L::BindTransient<Geom_ConicalSurface> (*aTable);
        L::BindTransient<Geom_CylindricalSurface> (*aTable);
        L::BindTransient<Geom_Plane> (*aTable);
        L::BindTransient<Geom_RectangularTrimmedSurface> (*aTable);
        L::BindTransient<Geom_SphericalSurface> (*aTable);
        L::BindTransient<Geom_SurfaceOfLinearExtrusion> (*aTable);
        L::BindTransient<Geom_SurfaceOfRevolution> (*aTable);
        L::BindTransient<Geom_ToroidalSurface> (*aTable);
        return aTable;
    }();
    return THE_TABLE;
}

const boost::shared_ptr<IFCWGTopo_GeneratorHelper::TransientTraits::BinderFactoryMapType>&
IFCWGTopo_GeneratorHelper::TransientBinderFactoryTable()
{
    // Built once and shared like the driver table; it holds just the default binders of the
    // geometry traits.
    static const boost::shared_ptr<TransientTraits::BinderFactoryMapType> THE_TABLE = [] () {
        boost::shared_ptr<TransientTraits::BinderFactoryMapType> aTable (new TransientTraits::BinderFactoryMapType());
        TransientTraits::AddDefaultBinders (*aTable);
        return aTable;
    }();
    return THE_TABLE;
}

const boost::shared_ptr<IFCWGTopo_GeneratorHelper::ShapeTraits::DriverMapType>& IFCWGTopo_GeneratorHelper::ShapeDriverTable()
{
    namespace L = IFCWGTopo_GeneratorHelperLocal;
    // Same once-only construction as the geometry table, but looked up by shape type instead of
    // class.
    static const boost::shared_ptr<ShapeTraits::DriverMapType> THE_TABLE = [] () {
        boost::shared_ptr<ShapeTraits::DriverMapType> aTable (new ShapeTraits::DriverMapType());
        // Compounds and compsolids have no entry, so a caller explores such a shape down to a
        // bound type, as the sheet and wireframe converters do with shells, faces, wires and
        // edges.
        L::BindShape<TopoDS_Edge, TopAbs_EDGE> (*aTable);
        L::BindShape<TopoDS_Face, TopAbs_FACE> (*aTable);
        L::BindShape<TopoDS_Shell, TopAbs_SHELL> (*aTable);
        L::BindShape<TopoDS_Solid, TopAbs_SOLID> (*aTable);
        L::BindShape<TopoDS_Vertex, TopAbs_VERTEX> (*aTable);
        L::BindShape<TopoDS_Wire, TopAbs_WIRE> (*aTable);
        return aTable;
    }();
    return THE_TABLE;
}

const boost::shared_ptr<IFCWGTopo_GeneratorHelper::ShapeTraits::BinderFactoryMapType>& IFCWGTopo_GeneratorHelper::ShapeBinderFactoryTable()
{
    static const boost::shared_ptr<ShapeTraits::BinderFactoryMapType> THE_TABLE = [] () {
        boost::shared_ptr<ShapeTraits::BinderFactoryMapType> aTable (new ShapeTraits::BinderFactoryMapType());
        ShapeTraits::AddDefaultBinders (*aTable);
        return aTable;
    }();
    return THE_TABLE;
}

// The returned pointers are ignored: the calls are made to force construction of the statics. The
// tables do not depend on one another, so their order is free.
void IFCWGTopo_GeneratorHelper::InitStatic()
{
    TransientDriverTable();
    TransientBinderFactoryTable();
    ShapeDriverTable();
    ShapeBinderFactoryTable();
}

// =======================================================================
boost::shared_ptr<Base_GeneratorV2> IFCWGTopo_GeneratorHelper::CreateGenerator (const IFC_WriterParametersImpl&                    theParameters,
                                                                                const std::shared_ptr<Base_RWInfo>&                theRWInfo,
                                                                                const std::shared_ptr<IFCWGTopo_GeneratorContext>& theContext,
                                                                                const Base_UTF16String&                            theName)
{
    // The unit and angle coefficients and the concurrency flag are fixed at this point, from the
    // given parameters.
    boost::shared_ptr<Base_GeneratorV2> aGenerator = Base_GeneratorV2::Create (
        theParameters.myConcurrency, theParameters.UnitCoef(), theParameters.myAngleCoefficient, theRWInfo, theContext);
    const TCollection_ExtendedString aName = theName.ToExtendedString();
    // Both mappers are set before the generator is handed out; without them it would have no
    // drivers to paste with. They carry the same name, so messages about shapes and about geometry
    // start alike.
    aGenerator->Impl().SetTransientMapper (aName, TransientDriverTable(), TransientBinderFactoryTable());
    aGenerator->Impl().SetShapeMapper (aName, ShapeDriverTable(), ShapeBinderFactoryTable());
    return aGenerator;
}

// thePartContext and its Parameters must not be null, as both are dereferenced below without a
// test.
boost::shared_ptr<Base_GeneratorV2> IFCWGTopo_GeneratorHelper::CreateGenerator (const ModelData_BRepRepresentation&                     theRepresentation,
                                                                                const ModelData_Body&                                   theBody,
                                                                                const std::shared_ptr<IFCModelWG_PartConverterContext>& thePartContext)
{
    // The context stores the representation and the body as members, not as references, so drivers
    // can reach them for as long as the generator lives.
    const std::shared_ptr<IFCWGTopo_GeneratorContext> aContext = std::allocate_shared<IFCWGTopo_GeneratorContext> (
        Base_Allocator<IFCWGTopo_GeneratorContext>(), theRepresentation, theBody, thePartContext);
    return CreateGenerator (*thePartContext->Parameters, thePartContext->RWInfo, aContext, thePartContext->PartName);
}

boost::shared_ptr<Base_GeneratorV2> IFCWGTopo_GeneratorHelper::CreateGenerator()
{
    const IFC_WriterParametersImpl aParameters;
    // With a null context the drivers' ConvertAttributes records no styles, and the empty name
    // leaves the messages without a part prefix.
    return CreateGenerator (aParameters, std::shared_ptr<Base_RWInfo>(), std::shared_ptr<IFCWGTopo_GeneratorContext>(), Base_UTF16String());
}

} // namespace internal
} // namespace velto
