#ifndef _ModelG_BaseBuilder_HeaderFile
#define _ModelG_BaseBuilder_HeaderFile

#include <Base_Allocator.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_ElementTarget.hxx>
#include <ModelData_HBaseObject.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_SceneGraphElementImpl.hxx>
#include <ModelG_NamePath.hxx>

#include <TCollection_ExtendedString.hxx>
#include <gp_Trsf.hxx>

#include <deque>
#include <memory>
#include <string>
#include <utility>

namespace velto {
namespace internal {

class ModelData_AppearanceRepository;

//! The builder through which readers grow a scene graph from their product
//! structure, depth first. For every node the reader creates a target,
//! decorates it (placement, appearance, providers), enters it, builds its
//! children and leaves it. The builder connects each entered element to the
//! element on top of its stack (or to the model when the stack is empty),
//! shares equal appearances through the repository and gives the
//! slash-separated path of names of the stack for messages. The path is
//! kept as one text that each enter extends and each leave cuts back, and a
//! frame holds only where its part of the text ends: a deep structure costs
//! its depth, not its depth squared, to build and to name.
//!
//! Misuse that would corrupt the scene graph fails with Standard_ProgramError:
//! leaving with an empty stack, or entering an element while a part is on top.
class VELTO_EXPORT ModelG_BaseBuilder
{
public:
    typedef opencascade::handle<ModelData_ElementTarget> TargetHandle;
    //! A target and the length of the path up to and including its name.
    typedef std::pair<TargetHandle, size_t> StackEntry;

    explicit ModelG_BaseBuilder (ModelData_AppearanceRepository& theRepository);
    virtual ~ModelG_BaseBuilder();

    ModelG_BaseBuilder (const ModelG_BaseBuilder&) = delete;
    ModelG_BaseBuilder& operator= (const ModelG_BaseBuilder&) = delete;

    // Creation: a new element of the kind with the name, wrapped in a new
    // single target (not attached anywhere yet).
    virtual TargetHandle CreateAssembly (const TCollection_ExtendedString& theName);
    virtual TargetHandle CreateInstance (const TCollection_ExtendedString& theName);
    virtual TargetHandle CreatePart (const TCollection_ExtendedString& theName);

    //! Installs the provider on the element, which then fills itself on
    //! first access, and returns a new single target around it.
    static TargetHandle CreateLateLoadedSGE (ModelData_SceneGraphElement& theElement,
                                             const std::shared_ptr<ModelData_SceneGraphElementImpl::Provider>& theProvider);

    //! A new polygonal representation, wrapped for the reader.
    static opencascade::handle<ModelData_HBaseObject> CreatePolyRepresentation();

    // Decoration, before the target is entered; may replace the handle.

    //! Places the target: on its instance, wrapping a part or an assembly
    //! into a composite target first.
    void SetTransformation (TargetHandle& theTarget, const gp_Trsf& theTrsf);

    //! Sets the repository's equal of the appearance: on the element, or for
    //! an assembly on a composite target's instance.
    void SetAppearance (TargetHandle& theTarget, const ModelData_Appearance& theAppearance);

    //! Adds a new lazily filled representation to the target's part.
    void SetProvider (TargetHandle& theTarget, const std::shared_ptr<ModelData_BRepRepresentation::Provider>& theProvider);
    void SetProvider (TargetHandle& theTarget, const std::shared_ptr<ModelData_PolyRepresentation::Provider>& theProvider);

    // Traversal.

    void VisitEnter (const TargetHandle& theTarget, bool theIsNew);
    void VisitEnterPart (const TargetHandle& theTarget, bool theIsNew);
    void VisitEnterAssembly (const TargetHandle& theTarget, bool theIsNew);

    //! Enters an instance; one taken again from a reader's memo (theIsNew
    //! false) is shallow-copied first, so an instance never gets two parents.
    void VisitEnterInstance (const TargetHandle& theTarget, bool theIsNew);

    void VisitLeave();
    void VisitLeavePart();
    void VisitLeaveAssembly();
    void VisitLeaveInstance();

    //! Adds the polygonal representation to the current part (nothing when
    //! no part is current) and opens it for AddProvider.
    void VisitEnterPolyRepresentation (const opencascade::handle<ModelData_HBaseObject>& theRep);
    void AddProvider (const std::shared_ptr<ModelData_PolyRepresentation::Provider>& theProvider);
    void VisitLeavePolyRepresentation();

    // Queries.

    bool IsAtRoot() const { return myStack.empty(); }
    bool IsCurrentAssembly() const;
    ModelData_Part     CurrentPart() const;
    ModelData_Assembly CurrentAssembly() const;
    ModelData_Instance CurrentInstance() const;

    //! The names of the entered elements joined by "/"; empty at the root.
    TCollection_ExtendedString CurrentPath() const;

    //! The path's end of about theMaxLength characters: the names of the
    //! innermost elements that fit (at least the last), after ".../" when
    //! outer names are left out.
    TCollection_ExtendedString CurrentPath (size_t theMaxLength) const;

    ModelData_AppearanceRepository& AppearanceRepository() const { return myRepository; }

    // Steps of the enter and leave operations.
    void ConnectToModel (const ModelData_SceneGraphElement& theElement);
    void Push (const TargetHandle& theTarget);
    void Pop();

protected:
    virtual void AddRootElement (const ModelData_SceneGraphElement& theElement) = 0;

private:
    std::deque<StackEntry, Base_Allocator<StackEntry> > myStack;
    ModelG_NamePath                                     myNames;
    ModelData_AppearanceRepository&                     myRepository;
    ModelData_PolyRepresentation                        myCurrentPoly;
};

} // namespace internal
} // namespace velto

#endif
