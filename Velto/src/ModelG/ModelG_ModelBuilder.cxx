/*
 * Builds a scene graph from a sequence of create, enter and leave calls. A Create method wraps an
 * element in a target, and SetTransformation and SetAppearance may replace that target by a
 * composite one with an instance, so they belong before the target is entered. Entering connects
 * the target's element to the element on top of the stack, or passes it to AddRootElement when the
 * stack is empty, and then pushes the target; leaving pops it, so the two must pair up. One
 * derived builder adds its roots to a model, the other first hands out an element it was given.
 */
#include <ModelG_ModelBuilder.hxx>

#include <Base_Logger.hxx>
#include <ModelData_AppearanceRepository.hxx>
#include <ModelData_CompositeElementTarget.hxx>
#include <ModelData_ModelImpl.hxx>
#include <ModelData_SingleElementTarget.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelG_SGEBuilder.hxx>

#include <Standard_ProgramError.hxx>

#include <algorithm>
#include <iterator>
#include <limits>

namespace velto {
namespace internal {

namespace {

// The type ids must be equal, and a null element matches no type. Callers rely on a true result
// before they cast the element statically to the tested class.
bool ModelG_Builder_IsOfType (const ModelData_SceneGraphElement& theElement, int theType)
{
    return !theElement.IsNull() && theElement.TypeId() == theType;
}

//! The characters of a path that a message shows at most.
const size_t THE_MESSAGE_PATH_LENGTH = 1024;

Base_UTF16String ModelG_Builder_Name (const TCollection_ExtendedString& theName)
{
    return Base_UTF16String (theName);
}

} // namespace

// ModelG_BaseBuilder -----------------------------------------------------------

ModelG_BaseBuilder::ModelG_BaseBuilder (ModelData_AppearanceRepository& theRepository)
    : myRepository (theRepository)
{
}

ModelG_BaseBuilder::~ModelG_BaseBuilder() {}

ModelG_BaseBuilder::TargetHandle ModelG_BaseBuilder::CreateAssembly (const TCollection_ExtendedString& theName)
{
    return new ModelData_SingleElementTarget (ModelData_Assembly (ModelG_Builder_Name (theName)));
}

ModelG_BaseBuilder::TargetHandle ModelG_BaseBuilder::CreateInstance (const TCollection_ExtendedString& theName)
{
    return new ModelData_SingleElementTarget (ModelData_Instance (ModelG_Builder_Name (theName)));
}

ModelG_BaseBuilder::TargetHandle ModelG_BaseBuilder::CreatePart (const TCollection_ExtendedString& theName)
{
    return new ModelData_SingleElementTarget (ModelData_Part (ModelG_Builder_Name (theName)));
}

// The provider is set on the implementation of the element passed in, not on a new one, so the
// caller's element is the one that gets loaded late. A null element is still wrapped in a target,
// without a provider.
ModelG_BaseBuilder::TargetHandle ModelG_BaseBuilder::CreateLateLoadedSGE (
    ModelData_SceneGraphElement& theElement,
    const std::shared_ptr<ModelData_SceneGraphElementImpl::Provider>& theProvider)
{
    if (!theElement.IsNull()) {
        theElement.Impl()->SetProvider (theProvider);
    }
    return new ModelData_SingleElementTarget (theElement);
}

// The object is made with initialized() because VisitEnterPolyRepresentation ignores a holder
// whose object is null.
opencascade::handle<ModelData_HBaseObject> ModelG_BaseBuilder::CreatePolyRepresentation()
{
    return new ModelData_HBaseObject (ModelData_PolyRepresentation (ModelData_BaseObject::initialized()));
}

// The target is taken by reference because it may be replaced: one that is neither composite nor
// an instance is wrapped in a new composite target, whose instance takes the transformation. The
// caller must go on with the handle it gets back, as the old one knows nothing of the placement. A
// null target is left alone.
void ModelG_BaseBuilder::SetTransformation (TargetHandle& theTarget, const gp_Trsf& theTrsf)
{
    if (theTarget.IsNull()) {
        return;
    }
    ModelData_Instance anInstance;
    // The composite is tested first so that a target already wrapped, by an earlier call or by
    // SetAppearance, has its instance reused instead of being wrapped a second time.
    if (const auto* aComposite = dynamic_cast<const ModelData_CompositeElementTarget*> (theTarget.get())) {
        anInstance = aComposite->Instance();
    } else if (ModelG_Builder_IsOfType (theTarget->Element(), ModelData_Instance::GetTypeId())) {
        anInstance = static_cast<const ModelData_Instance&> (theTarget->Element());
    } else {
        opencascade::handle<ModelData_CompositeElementTarget> aComposite =
            new ModelData_CompositeElementTarget (theTarget->Element());
        anInstance = aComposite->Instance();
        theTarget  = aComposite;
    }
    anInstance.SetTransformation (ModelData_Transformation (theTrsf));
}

// Parts and instances take the appearance themselves; an assembly takes it through the instance of
// a composite target. For an assembly in a plain target theTarget is therefore replaced, as in
// SetTransformation.
void ModelG_BaseBuilder::SetAppearance (TargetHandle& theTarget, const ModelData_Appearance& theAppearance)
{
    if (theTarget.IsNull()) {
        return;
    }
    // What the repository returns is set, not the caller's object. A null appearance bypasses the
    // repository and is passed on as null.
    const ModelData_Appearance aShared = theAppearance.IsNull() ? theAppearance : myRepository.Insert (theAppearance);
    ModelData_SceneGraphElement anElement = theTarget->Element();
    if (!ModelG_Builder_IsOfType (anElement, ModelData_Assembly::GetTypeId())) {
        anElement.SetAppearance (aShared);
        return;
    }
    // An assembly's appearance goes on the instance that places it, so that
    // other uses of the assembly keep theirs.
    const auto* aComposite = dynamic_cast<const ModelData_CompositeElementTarget*> (theTarget.get());
    // A target that SetTransformation has already made composite keeps its instance, so
    // transformation and appearance end up on the same one, in whichever order the two are called.
    if (!aComposite) {
        opencascade::handle<ModelData_CompositeElementTarget> aNew = new ModelData_CompositeElementTarget (anElement);
        theTarget  = aNew;
        aComposite = aNew.get();
    }
    ModelData_Instance anInstance = aComposite->Instance();
    anInstance.SetAppearance (aShared);
}

namespace {

//! A new representation of type Rep, filled lazily by theProvider, added to
//! the part the target wraps.
template <typename Rep>
void ModelG_Builder_AddLazyRepresentation (const ModelG_BaseBuilder::TargetHandle& theTarget,
                                           const std::shared_ptr<typename Rep::Provider>& theProvider)
{
    // The check comes before the static cast to a part below, and makes a wrong target an error
    // instead of a provider dropped unnoticed.
    if (theTarget.IsNull() || !ModelG_Builder_IsOfType (theTarget->Element(), ModelData_Part::GetTypeId())) {
        throw Standard_ProgramError ("ModelG_BaseBuilder::SetProvider: the target is not a part");
    }
    Rep aRep ((ModelData_BaseObject::initialized()));
    aRep.AddProvider (theProvider);
    ModelData_Part aPart = static_cast<const ModelData_Part&> (theTarget->Element());
    aPart.AddRepresentation (aRep);
}

} // namespace

void ModelG_BaseBuilder::SetProvider (TargetHandle& theTarget,
                                      const std::shared_ptr<ModelData_BRepRepresentation::Provider>& theProvider)
{
    ModelG_Builder_AddLazyRepresentation<ModelData_BRepRepresentation> (theTarget, theProvider);
}

void ModelG_BaseBuilder::SetProvider (TargetHandle& theTarget,
                                      const std::shared_ptr<ModelData_PolyRepresentation::Provider>& theProvider)
{
    ModelG_Builder_AddLazyRepresentation<ModelData_PolyRepresentation> (theTarget, theProvider);
}

// The flag is not used here: an element entered again is connected again, so the same part or
// assembly can hang below several parents.
void ModelG_BaseBuilder::VisitEnter (const TargetHandle& theTarget, bool)
{
    if (theTarget.IsNull()) {
        throw Standard_ProgramError ("ModelG_BaseBuilder: entering a null target");
    }
    // Connecting comes before pushing, because ConnectToModel takes the top of the stack as the
    // parent; the other way round the element would become its own parent. If connecting throws,
    // the stack is still as it was.
    ConnectToModel (theTarget->ConnectingElement());
    Push (theTarget);
}

void ModelG_BaseBuilder::VisitEnterPart (const TargetHandle& theTarget, bool theIsNew)
{
    VisitEnter (theTarget, theIsNew);
}

void ModelG_BaseBuilder::VisitEnterAssembly (const TargetHandle& theTarget, bool theIsNew)
{
    VisitEnter (theTarget, theIsNew);
}

// An instance that is not new is entered as a shallow copy, so that a reference set on it by the
// children entered next does not go to the instance already in use elsewhere. A null target goes
// straight to VisitEnter, which throws.
void ModelG_BaseBuilder::VisitEnterInstance (const TargetHandle& theTarget, bool theIsNew)
{
    if (theIsNew || theTarget.IsNull()) {
        VisitEnter (theTarget, theIsNew);
        return;
    }
    const ModelData_SceneGraphElement& anElement = theTarget->Element();
    const TargetHandle aCopy =
        new ModelData_SingleElementTarget (anElement.IsNull() ? anElement : anElement.Impl()->ShallowCopy());
    VisitEnter (aCopy, true);
}

void ModelG_BaseBuilder::VisitLeave()
{
    Pop();
}

void ModelG_BaseBuilder::VisitLeavePart()
{
    Pop();
}

void ModelG_BaseBuilder::VisitLeaveAssembly()
{
    Pop();
}

void ModelG_BaseBuilder::VisitLeaveInstance()
{
    Pop();
}

// Makes theRep the representation that later AddProvider calls fill, and adds it to the part on
// top of the stack. A null or other kind of representation, an empty stack or a top that is not a
// part makes the call return without effect.
void ModelG_BaseBuilder::VisitEnterPolyRepresentation (const opencascade::handle<ModelData_HBaseObject>& theRep)
{
    if (myStack.empty() || theRep.IsNull() || theRep->Object().IsNull()
        || theRep->Object().TypeId() != ModelData_PolyRepresentation::GetTypeId()) {
        return;
    }
    ModelData_SceneGraphElement aTop = myStack.back().first->Element();
    if (!ModelG_Builder_IsOfType (aTop, ModelData_Part::GetTypeId())) {
        return;
    }
    myCurrentPoly = static_cast<const ModelData_PolyRepresentation&> (theRep->Object());
    static_cast<ModelData_Part&> (aTop).AddRepresentation (myCurrentPoly);
}

// Does nothing when no representation is current, so a caller need not know whether
// VisitEnterPolyRepresentation accepted its argument.
void ModelG_BaseBuilder::AddProvider (const std::shared_ptr<ModelData_PolyRepresentation::Provider>& theProvider)
{
    if (!myCurrentPoly.IsNull()) {
        myCurrentPoly.AddProvider (theProvider);
    }
}

// Clearing the current representation keeps providers that follow a later, ignored enter from
// going to this one.
void ModelG_BaseBuilder::VisitLeavePolyRepresentation()
{
    myCurrentPoly.Nullify();
}

bool ModelG_BaseBuilder::IsCurrentAssembly() const
{
    return !myStack.empty() && ModelG_Builder_IsOfType (myStack.back().first->Element(), ModelData_Assembly::GetTypeId());
}

// Returns a null part when nothing is entered. Otherwise the cast does not check the type, so the
// caller must know that the top is a part; the same holds for CurrentAssembly and CurrentInstance
// with their types. IsCurrentAssembly answers this for assemblies.
ModelData_Part ModelG_BaseBuilder::CurrentPart() const
{
    if (myStack.empty()) {
        return ModelData_Part();
    }
    return static_cast<const ModelData_Part&> (myStack.back().first->Element());
}

ModelData_Assembly ModelG_BaseBuilder::CurrentAssembly() const
{
    if (myStack.empty()) {
        return ModelData_Assembly();
    }
    return static_cast<const ModelData_Assembly&> (myStack.back().first->Element());
}

ModelData_Instance ModelG_BaseBuilder::CurrentInstance() const
{
    if (myStack.empty()) {
        return ModelData_Instance();
    }
    return static_cast<const ModelData_Instance&> (myStack.back().first->Element());
}

// The largest size_t as the limit means that the path is not cut.
TCollection_ExtendedString ModelG_BaseBuilder::CurrentPath() const
{
    return CurrentPath (std::numeric_limits<size_t>::max());
}

TCollection_ExtendedString ModelG_BaseBuilder::CurrentPath (size_t theMaxLength) const
{
    return myNames.Tail (theMaxLength);
}

// The parent on top of the stack decides how theElement is attached: an empty stack makes it a
// root, an assembly gets it as an instance, and an instance refers to it. A null element is
// attached nowhere, and no error is raised.
void ModelG_BaseBuilder::ConnectToModel (const ModelData_SceneGraphElement& theElement)
{
    if (theElement.IsNull()) {
        return;
    }
    if (myStack.empty()) {
        AddRootElement (theElement);
        return;
    }
    const ModelData_SceneGraphElement& aTop = myStack.back().first->Element();
    const bool isInstance = theElement.TypeId() == ModelData_Instance::GetTypeId();
    if (ModelG_Builder_IsOfType (aTop, ModelData_Assembly::GetTypeId())) {
        // An instance is added itself, anything else through a new unnamed
        // instance.
        ModelData_Assembly anAssembly = static_cast<const ModelData_Assembly&> (aTop);
        anAssembly.AddInstance (theElement, Base_UTF16String());
        return;
    }
    if (!ModelG_Builder_IsOfType (aTop, ModelData_Instance::GetTypeId())) {
        // A part has no children: attaching anything to it would lose the
        // element silently.
        throw Standard_ProgramError ("ModelG_BaseBuilder: an element entered below a part");
    }
    ModelData_Instance aTopInstance = static_cast<const ModelData_Instance&> (aTop);
    if (!isInstance) {
        aTopInstance.SetReference (theElement);
        return;
    }
    // the end of the path: a chain of instances would repeat its whole length in every message
    VELTO_LOG_WARNING ("Instance (" << Base_UTF16String (CurrentPath (THE_MESSAGE_PATH_LENGTH)) << ") referring to another instance");
    // An instance is not made to refer directly to another: an unnamed assembly goes between them.
    // Entering instance B below instance A thus gives A, then the new assembly, then B.
    ModelData_Assembly anIntermediate ((ModelData_BaseObject::initialized()));
    anIntermediate.AddInstance (static_cast<const ModelData_Instance&> (theElement));
    aTopInstance.SetReference (anIntermediate);
}

// The name is pushed first so that the length stored with the target already includes this level.
// Both stacks grow by one here and shrink by one in Pop, which keeps the path in step with the
// entered targets.
void ModelG_BaseBuilder::Push (const TargetHandle& theTarget)
{
    myNames.Push (theTarget->Element().Name());
    myStack.emplace_back (theTarget, myNames.Length());
}

void ModelG_BaseBuilder::Pop()
{
    // Checked before either stack is touched, so a surplus leave throws without changing them.
    if (myStack.empty()) {
        throw Standard_ProgramError ("ModelG_BaseBuilder: leaving more levels than were entered");
    }
    myStack.pop_back();
    myNames.Pop();
}

// ModelG_ModelBuilder ----------------------------------------------------------

ModelG_ModelBuilder::ModelG_ModelBuilder (const ModelData_Model& theModel)
    : ModelG_BaseBuilder (theModel.Impl()->AppearanceRepository()),
      myModel (theModel)
{
}

// Reached from ConnectToModel while nothing is entered, so each non-null element entered at the
// outermost level becomes a root of the model.
void ModelG_ModelBuilder::AddRootElement (const ModelData_SceneGraphElement& theElement)
{
    myModel.AddRoot (theElement);
}

// ModelG_SGEBuilder ------------------------------------------------------------

ModelG_SGEBuilder::ModelG_SGEBuilder (const ModelData_SceneGraphElement& theElement,
                                      ModelData_AppearanceRepository& theRepository)
    : ModelG_BaseBuilder (theRepository),
      myPreset (new ModelData_SingleElementTarget (theElement))
{
}

// The first call of CreateAssembly or CreatePart returns the preset target and ignores theName;
// later calls create new elements. For example, CreateAssembly ("A") followed by CreatePart ("B")
// gives the preset and then a new part B. The type of the preset is not compared, so the first
// call must be the one that fits the element given to the constructor.
ModelG_BaseBuilder::TargetHandle ModelG_SGEBuilder::CreateAssembly (const TCollection_ExtendedString& theName)
{
    if (!myPreset.IsNull()) {
        TargetHandle aPreset = myPreset;
        myPreset.Nullify();
        return aPreset;
    }
    return ModelG_BaseBuilder::CreateAssembly (theName);
}

ModelG_BaseBuilder::TargetHandle ModelG_SGEBuilder::CreatePart (const TCollection_ExtendedString& theName)
{
    if (!myPreset.IsNull()) {
        // The handle is copied before the member is cleared: the copy keeps the target alive for
        // the return, and the null member marks the preset as used for CreateAssembly too.
        TargetHandle aPreset = myPreset;
        myPreset.Nullify();
        return aPreset;
    }
    return ModelG_BaseBuilder::CreatePart (theName);
}

} // namespace internal
} // namespace velto
