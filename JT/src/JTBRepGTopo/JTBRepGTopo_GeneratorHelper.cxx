/*
 * Sets up the generators that turn a JT B-rep model into shapes. The driver and binder tables are
 * built once and shared by the generators created here, while the model of one conversion travels
 * in that generator's context. Drivers therefore have to take what they need from the generator
 * passed to Paste and keep no state of a conversion in themselves.
 */
#include <JTBRepGTopo_GeneratorHelper.hxx>

#include <JTBRepGGeom_MCSCurvesDriver.hxx>
#include <JTBRepGGeom_PCSCurvesDriver.hxx>
#include <JTBRepGGeom_SurfacesDriver.hxx>
#include <JTBRepGTopo_CoEdgeDriver.hxx>
#include <JTBRepGTopo_EdgeDriver.hxx>
#include <JTBRepGTopo_FaceDriver.hxx>
#include <JTBRepGTopo_GeneratorContext.hxx>
#include <JTBRepGTopo_LoopDriver.hxx>
#include <JTBRepGTopo_RegionDriver.hxx>
#include <JTBRepGTopo_ShellDriver.hxx>

#include <mutex>

namespace velto {
namespace internal {

namespace {

// The key is asked from the driver itself, so a driver is always filed under the source type it
// reports.
template <typename D>
void JTBRepGTopo_GeneratorHelper_Bind (JTBRepGTopo_GeneratorHelper::Traits::DriverMapType& theTable)
{
    const boost::shared_ptr<JTBRepGTopo_GeneratorHelper::Traits::DriverType> aDriver (new D());
    theTable.Bind (aDriver->SourceType(), aDriver);
}

// A new driver class has to be bound here to be found by the generators, since CreateGenerator
// passes them no other driver table.
boost::shared_ptr<JTBRepGTopo_GeneratorHelper::Traits::DriverMapType> JTBRepGTopo_GeneratorHelper_MakeDrivers()
{
    boost::shared_ptr<JTBRepGTopo_GeneratorHelper::Traits::DriverMapType> aTable (new JTBRepGTopo_GeneratorHelper::Traits::DriverMapType());
    JTBRepGTopo_GeneratorHelper_Bind<JTBRepGGeom_MCSCurvesDriver> (*aTable);
    JTBRepGTopo_GeneratorHelper_Bind<JTBRepGGeom_PCSCurvesDriver> (*aTable);
    JTBRepGTopo_GeneratorHelper_Bind<JTBRepGGeom_SurfacesDriver> (*aTable);
    JTBRepGTopo_GeneratorHelper_Bind<JTBRepGTopo_EdgeDriver> (*aTable);
    JTBRepGTopo_GeneratorHelper_Bind<JTBRepGTopo_CoEdgeDriver> (*aTable);
    JTBRepGTopo_GeneratorHelper_Bind<JTBRepGTopo_LoopDriver> (*aTable);
    JTBRepGTopo_GeneratorHelper_Bind<JTBRepGTopo_FaceDriver> (*aTable);
    JTBRepGTopo_GeneratorHelper_Bind<JTBRepGTopo_ShellDriver> (*aTable);
    JTBRepGTopo_GeneratorHelper_Bind<JTBRepGTopo_RegionDriver> (*aTable);
    return aTable;
}

boost::shared_ptr<JTBRepGTopo_GeneratorHelper::Traits::BinderFactoryMapType> JTBRepGTopo_GeneratorHelper_MakeBinders()
{
    boost::shared_ptr<JTBRepGTopo_GeneratorHelper::Traits::BinderFactoryMapType> aTable (
        new JTBRepGTopo_GeneratorHelper::Traits::BinderFactoryMapType());
    JTBRepGTopo_GeneratorHelper::Traits::AddDefaultBinders (*aTable);
    return aTable;
}

} // namespace

// The local static is initialised on the first call, and C++ guarantees that this happens once
// even if several threads arrive together. The table should be treated as read-only afterwards,
// because existing generators hold the same object.
const boost::shared_ptr<JTBRepGTopo_GeneratorHelper::Traits::DriverMapType>& JTBRepGTopo_GeneratorHelper::DriverTable()
{
    static const boost::shared_ptr<Traits::DriverMapType> THE_TABLE = JTBRepGTopo_GeneratorHelper_MakeDrivers();
    return THE_TABLE;
}

const boost::shared_ptr<JTBRepGTopo_GeneratorHelper::Traits::BinderFactoryMapType>& JTBRepGTopo_GeneratorHelper::BinderFactoryTable()
{
    static const boost::shared_ptr<Traits::BinderFactoryMapType> THE_TABLE = JTBRepGTopo_GeneratorHelper_MakeBinders();
    return THE_TABLE;
}

boost::shared_ptr<Base_GeneratorV2> JTBRepGTopo_GeneratorHelper::CreateGenerator (const std::shared_ptr<JTBRep_Model>& theModel,
                                                                                 const JT_ReaderParameters&           theParameters,
                                                                                 const std::shared_ptr<Base_RWInfo>&  theInfo,
                                                                                 const TCollection_ExtendedString&    theName)
{
    // The context holds a shared pointer to the model, which keeps the model alive for as long as
    // the context exists, even if the caller lets go of it.
    const std::shared_ptr<Base_GeneratorContext> aContext = std::make_shared<JTBRepGTopo_GeneratorContext> (theModel);
    const Base_ReaderParametersImpl&             anImpl   = *theParameters.Impl();
    boost::shared_ptr<Base_GeneratorV2>          aGenerator =
        Base_GeneratorV2::Create (anImpl.myConcurrency, anImpl.myLengthCoefficient, anImpl.myAngleCoefficient, theInfo, aContext);
    // The mapper must be set before the generator is handed out, as it supplies the tables by
    // which sources are matched to drivers.
    aGenerator->Impl().SetTransientMapper (theName, DriverTable(), BinderFactoryTable());
    return aGenerator;
}

// One mutex serves all models, so calls for different models wait for each other as well. It
// covers only the call to Roots; the returned reference is read after the lock is released and is
// valid no longer than the model.
const JTBRep_Model::RootVector& JTBRepGTopo_GeneratorHelper::Roots (JTBRep_Model& theModel)
{
    static std::mutex           THE_MUTEX;
    std::lock_guard<std::mutex> aLock (THE_MUTEX);
    return theModel.Roots();
}

} // namespace internal
} // namespace velto
