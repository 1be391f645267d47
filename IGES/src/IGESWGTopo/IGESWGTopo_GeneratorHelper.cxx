/*
 * Fills the four lookup tables that choose a driver and a binder factory for a source, and makes
 * generators that use them. Each table is a function-local static built by a lambda on the first
 * call, and CreateGenerator passes the same four to every generator it makes. The driver objects
 * are therefore shared between bodies, while what belongs to one body travels in the generator's
 * context. CreateGenerator also reads its units, angle factor and concurrency from that context,
 * so the shared options must be in place before it is called.
 */
#include <IGESWGTopo_GeneratorHelper.hxx>

#include <Base_CountBinderFactory.hxx>
#include <Base_GeneratorV2.hxx>
#include <IGESWGGeom_Drivers.hxx>
#include <IGESWGTopo_Drivers.hxx>
#include <IGESWGTopo_GeneratorContext.hxx>

namespace velto {
namespace internal {

namespace IGESWGTopo_GeneratorHelperLocal {

typedef IGESWGTopo_GeneratorHelper::ShapeTraits     ShapeTraits;
typedef IGESWGTopo_GeneratorHelper::TransientTraits TransientTraits;

// The key comes from the driver class itself, through its static GetSourceType, so the list of
// bindings below names drivers only. D needs a default constructor and must derive from the
// table's driver type.
template <typename D>
void BindTransient (TransientTraits::DriverMapType& theTable)
{
    // This one instance serves all conversions that look it up, so a driver must not keep the
    // state of a single conversion in its fields.
    const boost::shared_ptr<TransientTraits::DriverType> aDriver (new D());
    theTable.Bind (D::GetSourceType(), aDriver);
}

template <typename D>
void BindShape (ShapeTraits::DriverMapType& theTable)
{
    const boost::shared_ptr<ShapeTraits::DriverType> aDriver (new D());
    theTable.Bind (D::GetSourceType(), aDriver);
}

} // namespace IGESWGTopo_GeneratorHelperLocal

// =======================================================================
const boost::shared_ptr<IGESWGTopo_GeneratorHelper::TransientTraits::DriverMapType>& IGESWGTopo_GeneratorHelper::TransientDriverTable()
{
    namespace L = IGESWGTopo_GeneratorHelperLocal;
    // The language runs this initialiser once, even when several threads make the first call
    // together: the others wait until the table is full. The returned reference is to the static
    // pointer, so a change made through it would reach all generators.
    static const boost::shared_ptr<TransientTraits::DriverMapType> THE_TABLE = [] () {
        boost::shared_ptr<TransientTraits::DriverMapType> aTable (new TransientTraits::DriverMapType());
        L::BindTransient<IGESWGGeom_Curve2dDriver> (*aTable);
        L::BindTransient<IGESWGGeom_TrimmedCurveDriver> (*aTable);
        L::BindTransient<IGESWGGeom_EllipseDriver> (*aTable);
        L::BindTransient<IGESWGGeom_OffsetCurveDriver> (*aTable);
        L::BindTransient<IGESWGGeom_OffsetSurfaceDriver> (*aTable);
        L::BindTransient<IGESWGGeom_SurfaceOfLinearExtrusionDriver> (*aTable);
        L::BindTransient<IGESWGGeom_SurfaceOfRevolutionDriver> (*aTable);
        L::BindTransient<IGESWGGeom_BSplineSurfaceDriver> (*aTable);
        L::BindTransient<IGESWGGeom_BSplineCurveDriver> (*aTable);
        L::BindTransient<IGESWGGeom_ToroidalSurfaceDriver> (*aTable);
        L::BindTransient<IGESWGGeom_SphericalSurfaceDriver> (*aTable);
        L::BindTransient<IGESWGGeom_CircleDriver> (*aTable);
        L::BindTransient<IGESWGGeom_LineDriver> (*aTable);
        L::BindTransient<IGESWGGeom_ConicalSurfaceDriver> (*aTable);
        L::BindTransient<IGESWGGeom_CylindricalSurfaceDriver> (*aTable);
        L::BindTransient<IGESWGGeom_PlaneDriver> (*aTable);
        return aTable;
    }();
    return THE_TABLE;
}

const boost::shared_ptr<IGESWGTopo_GeneratorHelper::TransientTraits::BinderFactoryMapType>&
IGESWGTopo_GeneratorHelper::TransientBinderFactoryTable()
{
    static const boost::shared_ptr<TransientTraits::BinderFactoryMapType> THE_TABLE = [] () {
        boost::shared_ptr<TransientTraits::BinderFactoryMapType> aTable (new TransientTraits::BinderFactoryMapType());
        TransientTraits::AddDefaultBinders (*aTable);
        // One factory object is bound under both base classes. Geom2d_Curve does not derive from
        // Geom_Curve, so these two bindings do not cover parameter-space curves.
        const boost::shared_ptr<Base_AbstractBinderFactory> aCounter (new Base_CountBinderFactory());
        aTable->Bind (STANDARD_TYPE (Geom_Curve), aCounter);
        aTable->Bind (STANDARD_TYPE (Geom_Surface), aCounter);
        return aTable;
    }();
    return THE_TABLE;
}

const boost::shared_ptr<IGESWGTopo_GeneratorHelper::ShapeTraits::DriverMapType>& IGESWGTopo_GeneratorHelper::ShapeDriverTable()
{
    namespace L = IGESWGTopo_GeneratorHelperLocal;
    static const boost::shared_ptr<ShapeTraits::DriverMapType> THE_TABLE = [] () {
        boost::shared_ptr<ShapeTraits::DriverMapType> aTable (new ShapeTraits::DriverMapType());
        L::BindShape<IGESWGTopo_ShellDriver> (*aTable);
        L::BindShape<IGESWGTopo_SolidDriver> (*aTable);
        L::BindShape<IGESWGTopo_FaceDriver> (*aTable);
        L::BindShape<IGESWGTopo_WireDriver> (*aTable);
        return aTable;
    }();
    return THE_TABLE;
}

const boost::shared_ptr<IGESWGTopo_GeneratorHelper::ShapeTraits::BinderFactoryMapType>& IGESWGTopo_GeneratorHelper::ShapeBinderFactoryTable()
{
    static const boost::shared_ptr<ShapeTraits::BinderFactoryMapType> THE_TABLE = [] () {
        boost::shared_ptr<ShapeTraits::BinderFactoryMapType> aTable (new ShapeTraits::BinderFactoryMapType());
        // Shapes get the default binders alone, with no counting binder as curves and surfaces
        // have.
        ShapeTraits::AddDefaultBinders (*aTable);
        return aTable;
    }();
    return THE_TABLE;
}

// =======================================================================
boost::shared_ptr<Base_GeneratorV2> IGESWGTopo_GeneratorHelper::CreateGenerator (const TCollection_ExtendedString&                   theName,
                                                                                 const std::shared_ptr<IGESWGTopo_GeneratorContext>& theContext,
                                                                                 const std::shared_ptr<Base_RWInfo>&                 theRWInfo)
{
    // Both theContext and its Shared must be non-null here: they are dereferenced without a test.
    const IGES_WriterParametersImpl& aParameters = theContext->Shared->Parameters();
    // The context given here is what the drivers get back from Context() and cast to
    // IGESWGTopo_GeneratorContext.
    boost::shared_ptr<Base_GeneratorV2> aGenerator =
        Base_GeneratorV2::Create (aParameters.myConcurrency, aParameters.UnitCoef(), aParameters.myAngleCoefficient, theRWInfo, theContext);

    // Both mappers are needed before the first conversion: the solid and shell drivers paste
    // sub-shapes through the shape mapper, and the wire driver pastes curves through this one.
    aGenerator->Impl().SetTransientMapper (theName, TransientDriverTable(), TransientBinderFactoryTable());
    aGenerator->Impl().SetShapeMapper (theName, ShapeDriverTable(), ShapeBinderFactoryTable());
    return aGenerator;
}

} // namespace internal
} // namespace velto
