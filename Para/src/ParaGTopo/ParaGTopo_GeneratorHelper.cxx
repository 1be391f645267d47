/*
 * Configures the generator for reading XT: one table maps node types to the drivers that convert
 * them, another maps them to the factories of the binders that keep their results. Both tables are
 * built once per process and shared by every generator made here. What differs between
 * conversions, such as the model and the parameters, travels in a context created for each
 * generator. CreateGenerator brings the three together.
 */
#include <ParaGTopo_GeneratorHelper.hxx>

#include <GGeom_BCURVEDriver.hxx>
#include <GGeom_BLENDBOUNDDriver.hxx>
#include <GGeom_BLENDEDEDGEDriver.hxx>
#include <GGeom_BSURFACEDriver.hxx>
#include <GGeom_CHARTDriver.hxx>
#include <GGeom_CIRCLEDriver.hxx>
#include <GGeom_CONEDriver.hxx>
#include <GGeom_CYLINDERDriver.hxx>
#include <GGeom_ELLIPSEDriver.hxx>
#include <GGeom_INTERSECTIONDriver.hxx>
#include <GGeom_LIMITDriver.hxx>
#include <GGeom_LINEDriver.hxx>
#include <GGeom_OFFSETSURFDriver.hxx>
#include <GGeom_PLANEDriver.hxx>
#include <GGeom_POINTDriver.hxx>
#include <GGeom_SPCURVEDriver.hxx>
#include <GGeom_SPHEREDriver.hxx>
#include <GGeom_SPUNSURFDriver.hxx>
#include <GGeom_SWEPTSURFDriver.hxx>
#include <GGeom_TORUSDriver.hxx>
#include <GGeom_TRIMMEDCURVEDriver.hxx>
#include <GTopo_BODYDriver.hxx>
#include <GTopo_EDGEDriver.hxx>
#include <GTopo_FACEDriver.hxx>
#include <GTopo_HALFEDGEDriver.hxx>
#include <GTopo_LOOPDriver.hxx>
#include <GTopo_REGIONDriver.hxx>
#include <GTopo_SHELLDriver.hxx>
#include <GTopo_VERTEXDriver.hxx>
#include <ParaGTopo_GeneratorContext.hxx>
#include <ParaSchema_Curve.hxx>
#include <ParaSchema_SP_CURVE.hxx>
#include <ParaSchema_Surface.hxx>
#include <ParaSchema_TRIMMED_CURVE.hxx>

#include <Base_Allocator.hxx>
#include <Base_CopyBinderFactory.hxx>
#include <BaseGGeom_CurveBinder.hxx>
#include <BaseGGeom_PCurveBinder.hxx>
#include <BaseGGeom_SurfaceBinder.hxx>
#include <BaseGGeom_TrimmedCurveBinder.hxx>

namespace velto {
namespace internal {

namespace {

// D needs a default constructor and a static GetSourceType, whose type becomes the key. The table
// holds the driver by shared pointer, so it lives as long as the table does.
template <typename D>
void ParaGTopo_GeneratorHelper_Bind (ParaGTopo_GeneratorHelper::Traits::DriverMapType& theTable)
{
    const boost::shared_ptr<ParaGTopo_GeneratorHelper::Traits::DriverType> aDriver (new D());
    theTable.Bind (D::GetSourceType(), aDriver);
}

// B is the binder class that the factory is made for; theType is the node type whose results it
// will hold.
template <typename B>
void ParaGTopo_GeneratorHelper_BindCopy (ParaGTopo_GeneratorHelper::Traits::BinderFactoryMapType& theTable,
                                         const opencascade::handle<Standard_Type>&                 theType)
{
    theTable.Bind (theType, boost::shared_ptr<Base_AbstractBinderFactory> (new Base_CopyBinderFactory<B> (0)));
}

} // namespace

const boost::shared_ptr<ParaGTopo_GeneratorHelper::Traits::DriverMapType>& ParaGTopo_GeneratorHelper::TransientDriverTable()
{
    // The language runs the initializer of a local static once, even when several threads make the
    // first call together, and the others wait for it. Since every generator uses these same
    // driver objects, a driver must not keep data of one conversion in itself; that belongs in the
    // context.
    static const boost::shared_ptr<Traits::DriverMapType> THE_TABLE = [] {
        boost::shared_ptr<Traits::DriverMapType> aTable (new Traits::DriverMapType());
        // A new node type needs its driver listed here, since nothing else in this function fills
        // the table. These first eight convert topology.
        ParaGTopo_GeneratorHelper_Bind<GTopo_BODYDriver> (*aTable);
        ParaGTopo_GeneratorHelper_Bind<GTopo_VERTEXDriver> (*aTable);
        ParaGTopo_GeneratorHelper_Bind<GTopo_EDGEDriver> (*aTable);
        ParaGTopo_GeneratorHelper_Bind<GTopo_HALFEDGEDriver> (*aTable);
        ParaGTopo_GeneratorHelper_Bind<GTopo_LOOPDriver> (*aTable);
        ParaGTopo_GeneratorHelper_Bind<GTopo_FACEDriver> (*aTable);
        ParaGTopo_GeneratorHelper_Bind<GTopo_SHELLDriver> (*aTable);
        ParaGTopo_GeneratorHelper_Bind<GTopo_REGIONDriver> (*aTable);
        // From here on come the drivers for geometry: points and curves, then surfaces, with the
        // parameter curve last.
        ParaGTopo_GeneratorHelper_Bind<GGeom_POINTDriver> (*aTable);
        ParaGTopo_GeneratorHelper_Bind<GGeom_LINEDriver> (*aTable);
        ParaGTopo_GeneratorHelper_Bind<GGeom_CIRCLEDriver> (*aTable);
        ParaGTopo_GeneratorHelper_Bind<GGeom_ELLIPSEDriver> (*aTable);
        ParaGTopo_GeneratorHelper_Bind<GGeom_BCURVEDriver> (*aTable);
        ParaGTopo_GeneratorHelper_Bind<GGeom_TRIMMEDCURVEDriver> (*aTable);
        ParaGTopo_GeneratorHelper_Bind<GGeom_INTERSECTIONDriver> (*aTable);
        ParaGTopo_GeneratorHelper_Bind<GGeom_CHARTDriver> (*aTable);
        ParaGTopo_GeneratorHelper_Bind<GGeom_LIMITDriver> (*aTable);
        ParaGTopo_GeneratorHelper_Bind<GGeom_PLANEDriver> (*aTable);
        ParaGTopo_GeneratorHelper_Bind<GGeom_CYLINDERDriver> (*aTable);
        ParaGTopo_GeneratorHelper_Bind<GGeom_CONEDriver> (*aTable);
        ParaGTopo_GeneratorHelper_Bind<GGeom_SPHEREDriver> (*aTable);
        ParaGTopo_GeneratorHelper_Bind<GGeom_TORUSDriver> (*aTable);
        ParaGTopo_GeneratorHelper_Bind<GGeom_SPUNSURFDriver> (*aTable);
        ParaGTopo_GeneratorHelper_Bind<GGeom_SWEPTSURFDriver> (*aTable);
        ParaGTopo_GeneratorHelper_Bind<GGeom_BLENDBOUNDDriver> (*aTable);
        ParaGTopo_GeneratorHelper_Bind<GGeom_BLENDEDEDGEDriver> (*aTable);
        ParaGTopo_GeneratorHelper_Bind<GGeom_OFFSETSURFDriver> (*aTable);
        ParaGTopo_GeneratorHelper_Bind<GGeom_BSURFACEDriver> (*aTable);
        ParaGTopo_GeneratorHelper_Bind<GGeom_SPCURVEDriver> (*aTable);
        return aTable;
    }();
    return THE_TABLE;
}

const boost::shared_ptr<ParaGTopo_GeneratorHelper::Traits::BinderFactoryMapType>& ParaGTopo_GeneratorHelper::TransientBinderFactoryTable()
{
    // Built once in the same way as the driver table and likewise shared, so it must not be
    // changed after this.
    static const boost::shared_ptr<Traits::BinderFactoryMapType> THE_TABLE = [] {
        boost::shared_ptr<Traits::BinderFactoryMapType> aTable (new Traits::BinderFactoryMapType());
        // The defaults go in first, and the four entries below then set what is particular to
        // curves and surfaces.
        Traits::AddDefaultBinders (*aTable);
        ParaGTopo_GeneratorHelper_BindCopy<BaseGGeom_SurfaceBinder> (*aTable, STANDARD_TYPE (Surface));
        ParaGTopo_GeneratorHelper_BindCopy<BaseGGeom_CurveBinder> (*aTable, STANDARD_TYPE (Curve));
        // Parameter curves and trimmed curves have entries of their own beside Curve, because each
        // uses a different binder class.
        ParaGTopo_GeneratorHelper_BindCopy<BaseGGeom_PCurveBinder> (*aTable, STANDARD_TYPE (SP_CURVE));
        ParaGTopo_GeneratorHelper_BindCopy<BaseGGeom_TrimmedCurveBinder> (*aTable, STANDARD_TYPE (TRIMMED_CURVE));
        return aTable;
    }();
    return THE_TABLE;
}

// The order matters: the context is completed first, then passed to the new generator, which gets
// its tables before it is returned. The caller thus receives a generator that is ready to convert.
boost::shared_ptr<Base_GeneratorV2> ParaGTopo_GeneratorHelper::CreateGenerator (const TCollection_ExtendedString&      theName,
                                                                              const std::shared_ptr<ParaBase_Model>& theModel,
                                                                              const Para_ReaderParameters&           theParameters,
                                                                              const std::shared_ptr<Base_RWInfo>&    theRWInfo)
{
    const std::shared_ptr<ParaGTopo_GeneratorContext> aContext =
        std::allocate_shared<ParaGTopo_GeneratorContext> (Base_Allocator<ParaGTopo_GeneratorContext>(), theParameters);
    // The constructor doesn't take the model, so it is set here, before any driver can ask for it.
    // The shared pointer keeps the model alive as long as the context.
    aContext->myModel                         = theModel;
    // This refers into the caller's parameters and is used only within this call.
    const Base_ReaderParametersImpl&    anImpl = *theParameters.Impl();
    boost::shared_ptr<Base_GeneratorV2> aGenerator =
        Base_GeneratorV2::Create (anImpl.myConcurrency, anImpl.myLengthCoefficient, anImpl.myAngleCoefficient, theRWInfo, aContext);
    // Create was told nothing about XT nodes; this call supplies the drivers and binder factories
    // for them, so it has to come before the first conversion.
    aGenerator->Impl().SetTransientMapper (theName, TransientDriverTable(), TransientBinderFactoryTable());
    return aGenerator;
}

} // namespace internal
} // namespace velto
