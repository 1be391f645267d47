/*
 * Supplies what the generator needs to turn ACIS entities into kernel shapes and geometry. Two
 * process-wide tables are built on first request and then kept: one finds the driver for a source
 * type, the other finds the factory of the binder that holds a result. CreateGenerator ties them
 * together: it wraps the model and the reader parameters in a context, creates a generator with
 * that context, and gives its mapper both tables. The drivers later ask the generator for this
 * context when they need a parameter or a record number.
 */
#include <ACISGTopo_GeneratorHelper.hxx>

#include <ACISGTopo_BodyDriver.hxx>
#include <ACISGTopo_CoEdgeDriver.hxx>
#include <ACISGTopo_EdgeDriver.hxx>
#include <ACISGTopo_FaceDriver.hxx>
#include <ACISGTopo_GeneratorContext.hxx>
#include <ACISGTopo_LoopDriver.hxx>
#include <ACISGTopo_LumpDriver.hxx>
#include <ACISGTopo_ShellDriver.hxx>
#include <ACISGTopo_TransformDriver.hxx>
#include <ACISGTopo_VertexDriver.hxx>
#include <ACISGTopo_WireDriver.hxx>
#include <ACISGGeom_Bs2CurveDriver.hxx>
#include <ACISGGeom_ConeDefDriver.hxx>
#include <ACISGGeom_ExpParCurDriver.hxx>
#include <ACISGGeom_PCurveDefDriver.hxx>
#include <ACISGGeom_PCurveDriver.hxx>
#include <ACISGGeom_SplSurDriver.hxx>
#include <ACISGGeom_ExactSplSurDriver.hxx>
#include <ACISGGeom_SubSplSurDriver.hxx>
#include <ACISGGeom_OffsetIntCurDriver.hxx>
#include <ACISGGeom_ProjIntCurDriver.hxx>
#include <ACISGGeom_ParCurDriver.hxx>
#include <ACISGGeom_ImpParCurDriver.hxx>
#include <ACISGGeom_BlendSupportDriver.hxx>
#include <ACISGGeom_VarRadConstDriver.hxx>
#include <ACISGGeom_VarRadTwoEndsDriver.hxx>
#include <ACISGGeom_VarRadRotEllipseDriver.hxx>
#include <ACISGGeom_VarRadFunctionalDriver.hxx>
#include <ACISGGeom_VarRadFixedWidthDriver.hxx>
#include <ACISGGeom_VarBlendSplSurDriver.hxx>
#include <ACISGGeom_RbBlendSplSurDriver.hxx>
#include <ACISGGeom_VblSurfDriver.hxx>
#include <ACISGGeom_BdyGeomCircleDriver.hxx>
#include <ACISGGeom_BdyGeomPCurveDriver.hxx>
#include <ACISGGeom_BdyGeomPlaneDriver.hxx>
#include <ACISGGeom_BdyGeomDegDriver.hxx>
#include <ACISGGeom_CylSplSurDriver.hxx>
#include <ACISGGeom_RotSplSurDriver.hxx>
#include <ACISGGeom_OffSplSurDriver.hxx>
#include <ACISGGeom_TubeSplSurDriver.hxx>
#include <ACISGGeom_PipeSplSurDriver.hxx>
#include <ACISGGeom_SweepSplSurDriver.hxx>
#include <ACISGGeom_NetSplSurDriver.hxx>
#include <ACISGGeom_SkinSplSurDriver.hxx>
#include <ACISGGeom_SumSplSurDriver.hxx>
#include <ACISGGeom_SplineDefDriver.hxx>
#include <ACISGGeom_IntCurveDefDriver.hxx>
#include <ACISGGeom_IntCurDriver.hxx>
#include <ACISGGeom_HelixDefDriver.hxx>
#include <ACISGGeom_HelixIntCurDriver.hxx>
#include <ACISGGeom_CurveDriver.hxx>
#include <ACISGGeom_DegenerateCurveDefDriver.hxx>
#include <ACISGGeom_EllipseDefDriver.hxx>
#include <ACISGGeom_PlaneDefDriver.hxx>
#include <ACISGGeom_PointDriver.hxx>
#include <ACISGGeom_SphereDefDriver.hxx>
#include <ACISGGeom_StraightDefDriver.hxx>
#include <ACISGGeom_SurfaceDriver.hxx>
#include <ACISGGeom_TorusDefDriver.hxx>
#include <ACISGeom_IntCur.hxx>
#include <ACISGeom_IntCurve.hxx>
#include <ACISGeom_SplSur.hxx>

#include <Base_CopyBinderFactory.hxx>
#include <Base_GeomBinder.hxx>
#include <BaseGGeom_SurfaceBinder.hxx>

namespace velto {
namespace internal {

namespace {

// Creates one driver of type D and enters it under the type that the driver itself reports, so the
// key cannot drift away from the class that serves it. D needs a default constructor and must
// derive from the driver type of the table.
template <typename D>
void ACISGTopo_GeneratorHelper_Bind (ACISGTopo_GeneratorHelper::Traits::DriverMapType& theTable)
{
    // The pointer is held through the base type, so SourceType() on the next line is a virtual
    // call that ends in the override of D.
    const boost::shared_ptr<ACISGTopo_GeneratorHelper::Traits::DriverType> aDriver (new D());
    theTable.Bind (aDriver->SourceType(), aDriver);
}

} // namespace

// Returns a reference to the static pointer itself, not a copy of it. Whoever assigns through that
// reference changes the table for every later caller, and whoever resets it makes the next call
// build a new one.
boost::shared_ptr<ACISGTopo_GeneratorHelper::Traits::DriverMapType>& ACISGTopo_GeneratorHelper::TransientDriverTable()
{
    static boost::shared_ptr<Traits::DriverMapType> THE_TABLE;
    // A null pointer is the only sign that the table is still to be built. Later calls skip the
    // whole block and cost no more than this test.
    if (!THE_TABLE) {
        // The entries go into a local table that becomes visible only once it is full. If a driver
        // constructor or a Bind throws halfway, THE_TABLE stays null and the next call starts
        // again from nothing, so no caller meets a half-filled table.
        boost::shared_ptr<Traits::DriverMapType> aTable (new Traits::DriverMapType());
        // The drivers of topological entities and transforms come first. A new driver takes effect
        // only when it has a line in this block as well as its include above; until then this
        // table has no entry made by it.
        ACISGTopo_GeneratorHelper_Bind<ACISGTopo_BodyDriver> (*aTable);
        ACISGTopo_GeneratorHelper_Bind<ACISGTopo_VertexDriver> (*aTable);
        ACISGTopo_GeneratorHelper_Bind<ACISGTopo_EdgeDriver> (*aTable);
        ACISGTopo_GeneratorHelper_Bind<ACISGTopo_CoEdgeDriver> (*aTable);
        ACISGTopo_GeneratorHelper_Bind<ACISGTopo_LoopDriver> (*aTable);
        ACISGTopo_GeneratorHelper_Bind<ACISGTopo_FaceDriver> (*aTable);
        ACISGTopo_GeneratorHelper_Bind<ACISGTopo_WireDriver> (*aTable);
        ACISGTopo_GeneratorHelper_Bind<ACISGTopo_ShellDriver> (*aTable);
        ACISGTopo_GeneratorHelper_Bind<ACISGTopo_LumpDriver> (*aTable);
        ACISGTopo_GeneratorHelper_Bind<ACISGTopo_TransformDriver> (*aTable);
        // From here on the drivers convert geometry. Entries are keyed by source type, so two
        // drivers that report the same type would compete for one key; give each new driver a
        // source type of its own.
        ACISGTopo_GeneratorHelper_Bind<ACISGGeom_PointDriver> (*aTable);
        ACISGTopo_GeneratorHelper_Bind<ACISGGeom_CurveDriver> (*aTable);
        ACISGTopo_GeneratorHelper_Bind<ACISGGeom_StraightDefDriver> (*aTable);
        ACISGTopo_GeneratorHelper_Bind<ACISGGeom_DegenerateCurveDefDriver> (*aTable);
        ACISGTopo_GeneratorHelper_Bind<ACISGGeom_EllipseDefDriver> (*aTable);
        ACISGTopo_GeneratorHelper_Bind<ACISGGeom_IntCurveDefDriver> (*aTable);
        ACISGTopo_GeneratorHelper_Bind<ACISGGeom_IntCurDriver> (*aTable);
        ACISGTopo_GeneratorHelper_Bind<ACISGGeom_HelixDefDriver> (*aTable);
        ACISGTopo_GeneratorHelper_Bind<ACISGGeom_HelixIntCurDriver> (*aTable);
        ACISGTopo_GeneratorHelper_Bind<ACISGGeom_OffsetIntCurDriver> (*aTable);
        ACISGTopo_GeneratorHelper_Bind<ACISGGeom_ProjIntCurDriver> (*aTable);
        ACISGTopo_GeneratorHelper_Bind<ACISGGeom_ParCurDriver> (*aTable);
        ACISGTopo_GeneratorHelper_Bind<ACISGGeom_ImpParCurDriver> (*aTable);
        ACISGTopo_GeneratorHelper_Bind<ACISGGeom_SurfaceDriver> (*aTable);
        ACISGTopo_GeneratorHelper_Bind<ACISGGeom_SplineDefDriver> (*aTable);
        ACISGTopo_GeneratorHelper_Bind<ACISGGeom_SplSurDriver> (*aTable);
        ACISGTopo_GeneratorHelper_Bind<ACISGGeom_ExactSplSurDriver> (*aTable);
        ACISGTopo_GeneratorHelper_Bind<ACISGGeom_SubSplSurDriver> (*aTable);
        ACISGTopo_GeneratorHelper_Bind<ACISGGeom_BlendSupportDriver> (*aTable);
        ACISGTopo_GeneratorHelper_Bind<ACISGGeom_VarRadConstDriver> (*aTable);
        ACISGTopo_GeneratorHelper_Bind<ACISGGeom_VarRadTwoEndsDriver> (*aTable);
        ACISGTopo_GeneratorHelper_Bind<ACISGGeom_VarRadRotEllipseDriver> (*aTable);
        ACISGTopo_GeneratorHelper_Bind<ACISGGeom_VarRadFunctionalDriver> (*aTable);
        ACISGTopo_GeneratorHelper_Bind<ACISGGeom_VarRadFixedWidthDriver> (*aTable);
        ACISGTopo_GeneratorHelper_Bind<ACISGGeom_VarBlendSplSurDriver> (*aTable);
        ACISGTopo_GeneratorHelper_Bind<ACISGGeom_RbBlendSplSurDriver> (*aTable);
        ACISGTopo_GeneratorHelper_Bind<ACISGGeom_VblSurfDriver> (*aTable);
        ACISGTopo_GeneratorHelper_Bind<ACISGGeom_BdyGeomCircleDriver> (*aTable);
        ACISGTopo_GeneratorHelper_Bind<ACISGGeom_BdyGeomPCurveDriver> (*aTable);
        ACISGTopo_GeneratorHelper_Bind<ACISGGeom_BdyGeomPlaneDriver> (*aTable);
        ACISGTopo_GeneratorHelper_Bind<ACISGGeom_BdyGeomDegDriver> (*aTable);
        ACISGTopo_GeneratorHelper_Bind<ACISGGeom_CylSplSurDriver> (*aTable);
        ACISGTopo_GeneratorHelper_Bind<ACISGGeom_RotSplSurDriver> (*aTable);
        ACISGTopo_GeneratorHelper_Bind<ACISGGeom_OffSplSurDriver> (*aTable);
        ACISGTopo_GeneratorHelper_Bind<ACISGGeom_TubeSplSurDriver> (*aTable);
        ACISGTopo_GeneratorHelper_Bind<ACISGGeom_PipeSplSurDriver> (*aTable);
        ACISGTopo_GeneratorHelper_Bind<ACISGGeom_SweepSplSurDriver> (*aTable);
        ACISGTopo_GeneratorHelper_Bind<ACISGGeom_NetSplSurDriver> (*aTable);
        ACISGTopo_GeneratorHelper_Bind<ACISGGeom_SkinSplSurDriver> (*aTable);
        ACISGTopo_GeneratorHelper_Bind<ACISGGeom_SumSplSurDriver> (*aTable);
        ACISGTopo_GeneratorHelper_Bind<ACISGGeom_ConeDefDriver> (*aTable);
        ACISGTopo_GeneratorHelper_Bind<ACISGGeom_PlaneDefDriver> (*aTable);
        ACISGTopo_GeneratorHelper_Bind<ACISGGeom_SphereDefDriver> (*aTable);
        ACISGTopo_GeneratorHelper_Bind<ACISGGeom_TorusDefDriver> (*aTable);
        ACISGTopo_GeneratorHelper_Bind<ACISGGeom_PCurveDriver> (*aTable);
        ACISGTopo_GeneratorHelper_Bind<ACISGGeom_PCurveDefDriver> (*aTable);
        ACISGTopo_GeneratorHelper_Bind<ACISGGeom_ExpParCurDriver> (*aTable);
        ACISGTopo_GeneratorHelper_Bind<ACISGGeom_Bs2CurveDriver> (*aTable);
        // Publishing is the last step, after every Bind has succeeded.
        THE_TABLE = aTable;
    }
    return THE_TABLE;
}

// Chooses for a source type how its finished result is held and handed on to further users. It is
// built in the same way as the driver table: filled locally, published at the end, and returned as
// a reference to the static pointer.
boost::shared_ptr<ACISGTopo_GeneratorHelper::Traits::BinderFactoryMapType>& ACISGTopo_GeneratorHelper::TransientBinderFactoryTable()
{
    static boost::shared_ptr<Traits::BinderFactoryMapType> THE_TABLE;
    if (!THE_TABLE) {
        boost::shared_ptr<Traits::BinderFactoryMapType> aTable (new Traits::BinderFactoryMapType());
        // The defaults go in first and the ACIS entries are set on top of them. Binding in the
        // other order would leave the final say on these types to the defaults.
        Traits::AddDefaultBinders (*aTable);
        // The copying factory is a template over the binder it makes. A spline surface gets the
        // surface binder here, while the two curve types below get the general geometry binder.
        aTable->Bind (STANDARD_TYPE (ACISGeom_SplSur),
                      boost::shared_ptr<Base_AbstractBinderFactory> (new Base_CopyBinderFactory<BaseGGeom_SurfaceBinder> (0)));
        // Kernel geometry is held by handle, so a change made through one handle shows through all
        // others to the same object. With a copy, each further user can trim or transform its
        // curve without touching that of its neighbour.
        aTable->Bind (STANDARD_TYPE (ACISGeom_IntCur),
                      boost::shared_ptr<Base_AbstractBinderFactory> (new Base_CopyBinderFactory<Base_GeomBinder> (0)));
        // ACISGeom_IntCurve and ACISGeom_IntCur above are two separate types despite their similar
        // names, and each has an entry of its own.
        aTable->Bind (STANDARD_TYPE (ACISGeom_IntCurve),
                      boost::shared_ptr<Base_AbstractBinderFactory> (new Base_CopyBinderFactory<Base_GeomBinder> (0)));
        THE_TABLE = aTable;
    }
    return THE_TABLE;
}

// Makes a generator that is ready for use: the context goes in at creation, and the mapper with
// both tables is set before the generator is returned. The tables are common to all generators
// made here, while the context is new for each call.
boost::shared_ptr<Base_GeneratorV2> ACISGTopo_GeneratorHelper::CreateGenerator (const TCollection_ExtendedString&      theName,
                                                                              const std::shared_ptr<ACISBase_Model>& theModel,
                                                                              const ACIS_ReaderParameters&           theParameters,
                                                                              const std::shared_ptr<Base_RWInfo>&    theRWInfo)
{
    // Kept as a pointer to the base context. ACISGTopo_LumpDriver and ACISGTopo_ShellDriver get
    // the ACIS context back with a dynamic_cast, so a generator created with another kind of
    // context loses what they read from it.
    const std::shared_ptr<Base_GeneratorContext> aContext = std::make_shared<ACISGTopo_GeneratorContext> (theModel, theParameters);
    // Impl() is dereferenced at once and must not be null. The reference is used only within this
    // function.
    const Base_ReaderParametersImpl&              anImpl   = *theParameters.Impl();
    // The length coefficient passed here is the scale that drivers apply to lengths;
    // ACISGTopo_TransformDriver, for instance, scales the translation by it.
    boost::shared_ptr<Base_GeneratorV2>           aGenerator =
        Base_GeneratorV2::Create (anImpl.myConcurrency, anImpl.myLengthCoefficient, anImpl.myAngleCoefficient, theRWInfo, aContext);
    // These two calls also build the tables if nobody has asked for them before.
    aGenerator->Impl().SetTransientMapper (theName, TransientDriverTable(), TransientBinderFactoryTable());
    return aGenerator;
}

} // namespace internal
} // namespace velto
