/*
 * Builds the driver and binder-factory tables once per process and gives the same tables to each
 * generator it creates. Each table is a function-local static filled by a lambda on first use,
 * with drivers registered under the source type they declare themselves. CreateGenerator takes
 * concurrency, unit and angle settings from the context's shared parameters, then installs one
 * mapper for geometry and one for topology.
 */
#include <ParaWGTopo_GeneratorHelper.hxx>

#include <ParaWGGeom_BSplineCurve2dDriver.hxx>
#include <ParaWGGeom_BSplineCurveDriver.hxx>
#include <ParaWGGeom_BSplineSurfaceDriver.hxx>
#include <ParaWGGeom_CircleDriver.hxx>
#include <ParaWGGeom_ConicalSurfaceDriver.hxx>
#include <ParaWGGeom_Curve2dDriver.hxx>
#include <ParaWGGeom_CylindricalSurfaceDriver.hxx>
#include <ParaWGGeom_EllipseDriver.hxx>
#include <ParaWGGeom_LineDriver.hxx>
#include <ParaWGGeom_OffsetSurfaceDriver.hxx>
#include <ParaWGGeom_PlaneDriver.hxx>
#include <ParaWGGeom_SphericalSurfaceDriver.hxx>
#include <ParaWGGeom_SurfaceOfLinearExtrusionDriver.hxx>
#include <ParaWGGeom_SurfaceOfRevolutionDriver.hxx>
#include <ParaWGGeom_ToroidalSurfaceDriver.hxx>
#include <ParaWGTopo_EdgeDriver.hxx>
#include <ParaWGTopo_FaceDriver.hxx>
#include <ParaWGTopo_GeneratorContext.hxx>
#include <ParaWGTopo_SharedGeneratorContext.hxx>
#include <ParaWGTopo_VertexDriver.hxx>
#include <ParaWGTopo_WireDriver.hxx>

#include <Base_Allocator.hxx>

#include <boost/smart_ptr/make_shared.hpp>

namespace velto {
namespace internal {

namespace ParaWGTopo_GeneratorHelperLocal {

// Creates one driver and registers it under D::GetSourceType(), so the key comes from the driver
// and cannot drift from a separate list. The allocator is passed to allocate_shared, which places
// the driver and its reference count in one block.
template <typename D>
void BindShape (ParaWGTopo_GeneratorHelper::ShapeTraits::DriverMapType& theTable)
{
    const boost::shared_ptr<ParaWGTopo_GeneratorHelper::ShapeTraits::DriverType> aDriver = boost::allocate_shared<D> (Base_Allocator<D>());
    theTable.Bind (D::GetSourceType(), aDriver);
}

// Does the same for geometry drivers. It is a separate template because the two tables hold
// different driver base types.
template <typename D>
void BindTransient (ParaWGTopo_GeneratorHelper::TransientTraits::DriverMapType& theTable)
{
    const boost::shared_ptr<ParaWGTopo_GeneratorHelper::TransientTraits::DriverType> aDriver = boost::allocate_shared<D> (Base_Allocator<D>());
    theTable.Bind (D::GetSourceType(), aDriver);
}

} // namespace ParaWGTopo_GeneratorHelperLocal

// Binds drivers for vertices, edges, wires and faces only. Shells, solids and compounds get no
// entry here, so a caller must not expect this table to convert them.
const boost::shared_ptr<ParaWGTopo_GeneratorHelper::ShapeTraits::DriverMapType>& ParaWGTopo_GeneratorHelper::ShapeDriverTable()
{
    namespace L = ParaWGTopo_GeneratorHelperLocal;
    // The language runs this initializer once, and threads arriving meanwhile wait for it, so no
    // caller sees a half-filled table. The pointer is const but the map is not: a later change to
    // it would reach every generator that uses the table.
    static const boost::shared_ptr<ShapeTraits::DriverMapType> THE_TABLE = [] () {
        boost::shared_ptr<ShapeTraits::DriverMapType> aTable (new ShapeTraits::DriverMapType());
        L::BindShape<ParaWGTopo_VertexDriver> (*aTable);
        L::BindShape<ParaWGTopo_EdgeDriver> (*aTable);
        L::BindShape<ParaWGTopo_WireDriver> (*aTable);
        L::BindShape<ParaWGTopo_FaceDriver> (*aTable);
        return aTable;
    }();
    return THE_TABLE;
}

const boost::shared_ptr<ParaWGTopo_GeneratorHelper::TransientTraits::DriverMapType>& ParaWGTopo_GeneratorHelper::TransientDriverTable()
{
    namespace L = ParaWGTopo_GeneratorHelperLocal;
    // Curves, surfaces and 2D curves share one table, since all of them are handled as
    // Standard_Transient and told apart by source type. A new geometry driver has to be bound here
    // to be found.
    static const boost::shared_ptr<TransientTraits::DriverMapType> THE_TABLE = [] () {
        boost::shared_ptr<TransientTraits::DriverMapType> aTable (new TransientTraits::DriverMapType());
        L::BindTransient<ParaWGGeom_LineDriver> (*aTable);
        L::BindTransient<ParaWGGeom_CircleDriver> (*aTable);
        L::BindTransient<ParaWGGeom_EllipseDriver> (*aTable);
        L::BindTransient<ParaWGGeom_BSplineCurveDriver> (*aTable);
        L::BindTransient<ParaWGGeom_PlaneDriver> (*aTable);
        L::BindTransient<ParaWGGeom_SphericalSurfaceDriver> (*aTable);
        L::BindTransient<ParaWGGeom_ConicalSurfaceDriver> (*aTable);
        L::BindTransient<ParaWGGeom_CylindricalSurfaceDriver> (*aTable);
        L::BindTransient<ParaWGGeom_ToroidalSurfaceDriver> (*aTable);
        L::BindTransient<ParaWGGeom_BSplineSurfaceDriver> (*aTable);
        L::BindTransient<ParaWGGeom_SurfaceOfLinearExtrusionDriver> (*aTable);
        L::BindTransient<ParaWGGeom_SurfaceOfRevolutionDriver> (*aTable);
        L::BindTransient<ParaWGGeom_OffsetSurfaceDriver> (*aTable);
        L::BindTransient<ParaWGGeom_Curve2dDriver> (*aTable);
        L::BindTransient<ParaWGGeom_BSplineCurve2dDriver> (*aTable);
        return aTable;
    }();
    return THE_TABLE;
}

const boost::shared_ptr<ParaWGTopo_GeneratorHelper::ShapeTraits::BinderFactoryMapType>& ParaWGTopo_GeneratorHelper::ShapeBinderFactoryTable()
{
    // Holds just the default binders of the shape traits; the transient table below is filled the
    // same way from its own traits.
    static const boost::shared_ptr<ShapeTraits::BinderFactoryMapType> THE_TABLE = [] () {
        boost::shared_ptr<ShapeTraits::BinderFactoryMapType> aTable (new ShapeTraits::BinderFactoryMapType());
        ShapeTraits::AddDefaultBinders (*aTable);
        return aTable;
    }();
    return THE_TABLE;
}

const boost::shared_ptr<ParaWGTopo_GeneratorHelper::TransientTraits::BinderFactoryMapType>&
ParaWGTopo_GeneratorHelper::TransientBinderFactoryTable()
{
    static const boost::shared_ptr<TransientTraits::BinderFactoryMapType> THE_TABLE = [] () {
        boost::shared_ptr<TransientTraits::BinderFactoryMapType> aTable (new TransientTraits::BinderFactoryMapType());
        TransientTraits::AddDefaultBinders (*aTable);
        return aTable;
    }();
    return THE_TABLE;
}

// Needs a non-null theContext whose mySharedContext is set, because both are dereferenced at once.
// The constructors that create their own shared context meet the second condition.
boost::shared_ptr<Base_GeneratorV2> ParaWGTopo_GeneratorHelper::CreateGenerator (const TCollection_ExtendedString&                   theName,
                                                                               const std::shared_ptr<ParaWGTopo_GeneratorContext>& theContext,
                                                                               const std::shared_ptr<Base_RWInfo>&                 theRWInfo)
{
    // A reference into the shared context, not a copy; theContext keeps it alive during the call.
    const Para_WriterParametersImpl&    aParameters = theContext->mySharedContext->Impl();
    // The context handed over here is the one ParaWGTopo_GeneratorContext::Of later casts back for
    // the drivers.
    boost::shared_ptr<Base_GeneratorV2> aGenerator  = Base_GeneratorV2::Create (
        aParameters.myConcurrency, aParameters.UnitCoef(), aParameters.myAngleCoefficient, theRWInfo, theContext);
    // Both mappers get the same name, so geometry and topology messages carry the same part name.
    // They are installed before the generator is returned, so callers receive it ready to convert.
    aGenerator->Impl().SetTransientMapper (theName, TransientDriverTable(), TransientBinderFactoryTable());
    aGenerator->Impl().SetShapeMapper (theName, ShapeDriverTable(), ShapeBinderFactoryTable());
    return aGenerator;
}

} // namespace internal
} // namespace velto
