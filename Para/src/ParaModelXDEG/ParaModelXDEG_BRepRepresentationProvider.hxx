#ifndef _ParaModelXDEG_BRepRepresentationProvider_HeaderFile
#define _ParaModelXDEG_BRepRepresentationProvider_HeaderFile

#include <Base_RWInfo.hxx>
#include <ModelData_BRepRepresentationImpl.hxx>
#include <Para_ReaderParameters.hxx>
#include <ParaModelXDEG_SubshapeContext.hxx>

#include <TCollection_ExtendedString.hxx>
#include <TopoDS_Shape.hxx>

#include <memory>

namespace velto {
namespace internal {

class ModelData_AppearanceRepository;
class ParaBase_Entity;
class ParaBase_Model;

//! Fills a part's B-rep representation from the XT bodies it stands for when
//! it is first needed: each body converts through a generator of its own
//! (bodies in parallel, and within a body its vertices, edges and faces
//! first), is healed, and the names, colours, translucency and attributes of
//! its regions, shells, faces, loops, edges and vertices go to the shapes
//! made from them. The XT model lives as long as the provider.
class VELTO_EXPORT ParaModelXDEG_BRepRepresentationProvider : public ModelData_BRepRepresentationImpl::Provider
{
public:
    typedef ParaModelXDEG_SubshapeContext::BodyList BodyList;

    ParaModelXDEG_BRepRepresentationProvider (const std::shared_ptr<ParaBase_Model>&      theModel,
                                              const opencascade::handle<ParaBase_Entity>& theNode,
                                              const TCollection_ExtendedString&           theName,
                                              const Para_ReaderParameters&                theParameters,
                                              const std::shared_ptr<Base_RWInfo>&         theRWInfo,
                                              ModelData_AppearanceRepository&             theRepository);
    ~ParaModelXDEG_BRepRepresentationProvider() override;

    ParaModelXDEG_BRepRepresentationProvider (const ParaModelXDEG_BRepRepresentationProvider&)            = delete;
    ParaModelXDEG_BRepRepresentationProvider& operator= (const ParaModelXDEG_BRepRepresentationProvider&) = delete;

    //! The bodies a node stands for: a BODY itself, the BODY entries of a
    //! POINTER_LIS_BLOCK, the body chain of a WORLD; nothing otherwise.
    static void Populate (const std::shared_ptr<ParaBase_Model>&      theModel,
                          const opencascade::handle<ParaBase_Entity>& theNode,
                          BodyList&                                   theBodies);

    using ModelData_BRepRepresentationImpl::Provider::Feed;
    void Feed (ModelData_BRepRepresentation& theRep, velto::Base_ProgressStatus& theStatus) const override;

    //! Converts the bodies into the representation, one body each, in body
    //! order. A body whose conversion fails (also by an exception) is left
    //! out with "Failed to convert a BODY"; the others are kept. theContext,
    //! when given, sees every body's generator afterwards. Raises nothing.
    static void Feed (const std::shared_ptr<ParaBase_Model>&                theModel,
                      const BodyList&                                       theBodies,
                      const TCollection_ExtendedString&                     theName,
                      const Para_ReaderParameters&                          theParameters,
                      const std::shared_ptr<ParaModelXDEG_SubshapeContext>& theContext,
                      const std::shared_ptr<Base_RWInfo>&                   theRWInfo,
                      velto::Base_ProgressStatus&                           theStatus,
                      ModelData_BRepRepresentation&                         theRep,
                      ModelData_AppearanceRepository&                       theRepository);

    //! The same for the bodies of the model's first node.
    static void Feed (const std::shared_ptr<ParaBase_Model>&                theModel,
                      const TCollection_ExtendedString&                     theName,
                      const Para_ReaderParameters&                          theParameters,
                      const std::shared_ptr<ParaModelXDEG_SubshapeContext>& theContext,
                      const std::shared_ptr<Base_RWInfo>&                   theRWInfo,
                      velto::Base_ProgressStatus&                           theStatus,
                      ModelData_BRepRepresentation&                         theRep,
                      ModelData_AppearanceRepository&                       theRepository);

    //! One body with default parameters: its shape, generator and healing
    //! history. False when it gave no shape.
    static bool ConvertBody (const std::shared_ptr<ParaBase_Model>&  theModel,
                             const BODY&                             theBody,
                             boost::shared_ptr<Base_GeneratorV2>&    theGenerator,
                             opencascade::handle<BRepTools_ReShape>& theReShape,
                             TopoDS_Shape&                           theShape);

    const BodyList& Bodies() const { return myBodies; }

private:
    TCollection_ExtendedString      myName;
    std::shared_ptr<ParaBase_Model> myModel;
    BodyList                        myBodies;
    Para_ReaderParameters           myParameters;
    std::shared_ptr<Base_RWInfo>    myRWInfo;
    ModelData_AppearanceRepository& myRepository;
};

} // namespace internal
} // namespace velto

#endif
