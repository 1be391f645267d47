/*
 * Builds the generators that convert appearances for the writer. Two tables, one of drivers keyed
 * by source type and one of binder factories, are made on first use and then shared by every
 * generator created here. What differs between generators is the name, the message info and the
 * context holding the writer's options, which drivers get back through
 * JTWGMesh_GeneratorContext::Of.
 */
#include <JTWGMesh_GeneratorHelper.hxx>

#include <JTWGMesh_AppearanceDriver.hxx>
#include <JTWGMesh_GeneratorContext.hxx>
#include <JTWGMesh_LinePropertiesDriver.hxx>
#include <JTWGMesh_MaterialDriver.hxx>
#include <JTWGMesh_TwoSidedMaterialDriver.hxx>

namespace velto {
namespace internal {

namespace {

// The key is the type the driver itself reports, so a driver cannot be entered under a type other
// than its own SourceType().
template <typename D>
void JTWGMesh_GeneratorHelper_Bind (JTWGMesh_GeneratorHelper::Traits::DriverMapType& theTable)
{
    const boost::shared_ptr<JTWGMesh_GeneratorHelper::Traits::DriverType> aDriver (new D());
    theTable.Bind (aDriver->SourceType(), aDriver);
}

// A source type without a Bind line here has no driver in the table. The appearance driver depends
// on the material and line properties entries, since it sends its parts back through the
// generator.
boost::shared_ptr<JTWGMesh_GeneratorHelper::Traits::DriverMapType> JTWGMesh_GeneratorHelper_MakeDrivers()
{
    boost::shared_ptr<JTWGMesh_GeneratorHelper::Traits::DriverMapType> aTable (new JTWGMesh_GeneratorHelper::Traits::DriverMapType());
    JTWGMesh_GeneratorHelper_Bind<JTWGMesh_AppearanceDriver> (*aTable);
    JTWGMesh_GeneratorHelper_Bind<JTWGMesh_MaterialDriver> (*aTable);
    JTWGMesh_GeneratorHelper_Bind<JTWGMesh_TwoSidedMaterialDriver> (*aTable);
    JTWGMesh_GeneratorHelper_Bind<JTWGMesh_LinePropertiesDriver> (*aTable);
    return aTable;
}

boost::shared_ptr<JTWGMesh_GeneratorHelper::Traits::BinderFactoryMapType> JTWGMesh_GeneratorHelper_MakeBinders()
{
    boost::shared_ptr<JTWGMesh_GeneratorHelper::Traits::BinderFactoryMapType> aTable (new JTWGMesh_GeneratorHelper::Traits::BinderFactoryMapType());
    JTWGMesh_GeneratorHelper::Traits::AddDefaultBinders (*aTable);
    return aTable;
}

} // namespace

const boost::shared_ptr<JTWGMesh_GeneratorHelper::Traits::DriverMapType>& JTWGMesh_GeneratorHelper::DriverTable()
{
    // A function-local static is initialised once even when several threads arrive together. After
    // that the map is shared, so it should be treated as read-only.
    static const boost::shared_ptr<Traits::DriverMapType> THE_TABLE = JTWGMesh_GeneratorHelper_MakeDrivers();
    return THE_TABLE;
}

const boost::shared_ptr<JTWGMesh_GeneratorHelper::Traits::BinderFactoryMapType>& JTWGMesh_GeneratorHelper::BinderFactoryTable()
{
    static const boost::shared_ptr<Traits::BinderFactoryMapType> THE_TABLE = JTWGMesh_GeneratorHelper_MakeBinders();
    return THE_TABLE;
}

boost::shared_ptr<Base_GeneratorV2> JTWGMesh_GeneratorHelper::CreateGenerator (const TCollection_ExtendedString&   theName,
                                                                              const JT_WriterParameters&          theParameters,
                                                                              const std::shared_ptr<Base_RWInfo>& theInfo)
{
    const std::shared_ptr<JTWGMesh_GeneratorContext> aContext = std::make_shared<JTWGMesh_GeneratorContext> (theParameters);
    boost::shared_ptr<Base_GeneratorV2>              aGenerator = Base_GeneratorV2::Create (
        theParameters.Impl()->myConcurrency, theParameters.Impl()->UnitCoef(), theParameters.Impl()->myAngleCoefficient, theInfo, aContext);
    // The mapper connects the new generator to the shared tables, so it has to be set before the
    // generator is handed out.
    aGenerator->Impl().SetTransientMapper (theName, DriverTable(), BinderFactoryTable());
    return aGenerator;
}

} // namespace internal
} // namespace velto
