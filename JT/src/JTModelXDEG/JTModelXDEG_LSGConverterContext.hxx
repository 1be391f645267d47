#ifndef _JTModelXDEG_LSGConverterContext_HeaderFile
#define _JTModelXDEG_LSGConverterContext_HeaderFile

#include <JT_ReaderParameters.hxx>

#include <Base_RWInfo.hxx>
#include <Base_StreamProviderFactory.hxx>

#include <TCollection_ExtendedString.hxx>

#include <istream>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace velto {
namespace internal {

class JTDS_SingleElementSegment;
class JTModelXDEG_PartPMIContext;
class JTModelXDEG_PolyRepresentationProvider;
class ModelData_AppearanceRepository;
class ModelData_ModelImpl;
class ModelData_SceneGraphElementImpl;

//! What every scene-graph conversion of one import shares: the first file's
//! folder, the stream factory, the options, the read information, the first
//! file's unit coefficient, the appearance repository of the target model,
//! the elements made for external files and the PMI contexts of parts by
//! name, and the providers of shape LOD segments, so that a segment many
//! shape nodes name is decoded once. External elements may be filled on
//! several threads at once, so the maps are guarded.
class VELTO_EXPORT JTModelXDEG_LSGConverterContext
{
public:
    typedef std::shared_ptr<Base_StreamProviderFactory<std::istream> > FactoryPtr;

    JTModelXDEG_LSGConverterContext (const TCollection_ExtendedString&   theDirectory,
                                     const FactoryPtr&                   theFactory,
                                     const JT_ReaderParameters&          theParameters,
                                     const std::shared_ptr<Base_RWInfo>& theInfo,
                                     double                              theUnitCoef,
                                     ModelData_ModelImpl*                theModel);

    JTModelXDEG_LSGConverterContext (const JTModelXDEG_LSGConverterContext&)            = delete;
    JTModelXDEG_LSGConverterContext& operator= (const JTModelXDEG_LSGConverterContext&) = delete;

    const TCollection_ExtendedString&   Directory() const { return myDirectory; }
    const FactoryPtr&                   Factory() const { return myFactory; }
    const JT_ReaderParameters&          Parameters() const { return myParameters; }
    const std::shared_ptr<Base_RWInfo>& Info() const { return myInfo; }
    double                              UnitCoef() const { return myUnitCoef; }
    ModelData_AppearanceRepository&     AppRep() const { return myRepository; }

    //! The target model (not owned), into which the layers of the external
    //! files go as well.
    ModelData_ModelImpl* ModelImpl() const { return myModel; }

    //! The element made for the external file (not owned: the model owns
    //! it), or none.
    ModelData_SceneGraphElementImpl* FindTarget (const TCollection_ExtendedString& theName) const;

    //! A name already present keeps its first entry.
    void EmplaceTarget (const TCollection_ExtendedString& theName, ModelData_SceneGraphElementImpl* theElement);

    std::shared_ptr<JTModelXDEG_PartPMIContext> FindPMIContext (const TCollection_ExtendedString& theName) const;
    void EmplacePMIContext (const TCollection_ExtendedString& theName, const std::shared_ptr<JTModelXDEG_PartPMIContext>& theContext);

    //! The provider made before for the same segment, unit coefficient and
    //! appearance, or theProvider, then kept for the next shape node.
    std::shared_ptr<JTModelXDEG_PolyRepresentationProvider> ShareProvider (
        const std::shared_ptr<JTModelXDEG_PolyRepresentationProvider>& theProvider);

private:
    TCollection_ExtendedString      myDirectory;
    FactoryPtr                      myFactory;
    JT_ReaderParameters             myParameters;
    std::shared_ptr<Base_RWInfo>    myInfo;
    double                          myUnitCoef;
    ModelData_ModelImpl*            myModel;
    ModelData_AppearanceRepository& myRepository;

    mutable std::mutex                                                           myMutex;
    std::unordered_map<std::u16string, ModelData_SceneGraphElementImpl*>        myTargets;
    std::unordered_map<std::u16string, std::shared_ptr<JTModelXDEG_PartPMIContext> > myPMIContexts;
    std::unordered_multimap<const JTDS_SingleElementSegment*, std::shared_ptr<JTModelXDEG_PolyRepresentationProvider> > myProviders;
};

} // namespace internal
} // namespace velto

#endif
