#include <STEPWG_ModelBuilder.hxx>

#include <STEPBase_GenericEntityVisitor.hxx>
#include <STEPBase_Model.hxx>
#include <P21Base_VisitedSet.hxx>

#include <type_traits>

namespace velto {
namespace internal {

namespace STEPWG_ModelBuilderLocal {

//! Numbers every entity when the walk first leaves one of its class levels.
//! A class level is entered only while its entity is unnumbered, so each
//! entity is walked once; the few second supertypes that hold references of
//! their own are always entered (their entities are numbered through the
//! first supertype before the walk gets there).
//! The entities met are the model's own and the few kept apart (the parts of
//! complex instances): the model finds its entities through their slots,
//! most of the time without a table by address, which the walk asked once
//! or twice for every reference (a third of the time of numbering a model
//! of a million entities). A class level not entered is left at once: its
//! leaving is known to change nothing and asks the model nothing.
class EntityAppender : public STEPBase_GenericEntityVisitor<EntityAppender>
{
public:
    using STEPBase_GenericEntityVisitor<EntityAppender>::VisitEnter;
    using STEPBase_GenericEntityVisitor<EntityAppender>::VisitLeave;

    EntityAppender() : myModel (std::make_shared<STEPBase_Model>()), mySkipped (nullptr) {}

    const std::shared_ptr<STEPBase_Model>& Model() const { return myModel; }

    template <typename T>
    bool Enter (const T& theEntity, STEPBase_EntityKind theKind)
    {
        if (theKind == STEPBase_EntityKind_Value) {
            return true; // a typed value may hold references (lists of items)
        }
        excludeParts (theEntity);
        const STEPSchema_BaseEntity& anEntity = theEntity;
        if (isMet (anEntity)) {
            mySkipped = &anEntity;
            return false;
        }
        return true;
    }

    template <typename T>
    void Leave (const T& theEntity, STEPBase_EntityKind theKind)
    {
        if (theKind == STEPBase_EntityKind_Value) {
            return;
        }
        const STEPSchema_BaseEntity& anEntity = theEntity;
        if (mySkipped == &anEntity) {
            mySkipped = nullptr;
            return;
        }
        if (isMet (anEntity)) {
            return;
        }
        if (myExcluded.Contains (&anEntity)
            || !myModel->Insert (myModel->Size() + 1, P21Schema_EntityPtr (const_cast<STEPSchema_BaseEntity*> (&anEntity)))) {
            myApart.Insert (&anEntity);
        }
    }

    bool VisitEnter (const STEPSchema_BoundedCurve&) override { return true; }
    bool VisitEnter (const STEPSchema_CharacterizedObject&) override { return true; }
    bool VisitEnter (const STEPSchema_Colour&) override { return true; }
    bool VisitEnter (const STEPSchema_GenericLiteral&) override { return true; }
    bool VisitEnter (const STEPSchema_GeometricRepresentationItem&) override { return true; }
    bool VisitEnter (const STEPSchema_IntLiteral&) override { return true; }
    bool VisitEnter (const STEPSchema_MeasureWithUnit&) override { return true; }
    bool VisitEnter (const STEPSchema_Path&) override { return true; }
    bool VisitEnter (const STEPSchema_RealLiteral&) override { return true; }

private:
    bool isMet (const STEPSchema_BaseEntity& theEntity) const
    {
        return myModel->IndexOf (&theEntity) != P21Base_Model::NotFound || myApart.Contains (&theEntity);
    }

    //! Parts of a complex instance are written inside it, never as instances
    //! of their own.
    template <typename T>
    typename std::enable_if<std::is_base_of<P21Schema_CombinedEntity, T>::value>::type excludeParts (const T& theEntity)
    {
        for (const P21Schema_EntityPtr& aPart : theEntity.myParts) {
            if (const STEPSchema_BaseEntity* aStepPart = dynamic_cast<const STEPSchema_BaseEntity*> (aPart.get())) {
                myExcluded.Insert (aStepPart);
            }
        }
    }

    template <typename T>
    typename std::enable_if<!std::is_base_of<P21Schema_CombinedEntity, T>::value>::type excludeParts (const T&)
    {}

private:
    std::shared_ptr<STEPBase_Model> myModel;
    P21Base_VisitedSet              myExcluded; //!< parts of the complex instances met
    P21Base_VisitedSet              myApart;    //!< entities met that are not in the model
    //! The level just not entered: the next call leaves it.
    const STEPSchema_BaseEntity*    mySkipped;
};

} // namespace STEPWG_ModelBuilderLocal

// =======================================================================
STEPWG_ModelBuilder::STEPWG_ModelBuilder (const Base_UTF16String& theName)
: myName (theName)
{}

STEPWG_ModelBuilder::~STEPWG_ModelBuilder() {}

// =======================================================================
void STEPWG_ModelBuilder::AcceptRootEntity (STEPBase_EntityVisitor& theVisitor) const
{
    for (const boost::intrusive_ptr<STEPSchema_BaseEntity>& aRoot : myRoots) {
        aRoot->Accept (theVisitor, true);
    }
}

// =======================================================================
std::shared_ptr<STEPBase_Model> STEPWG_ModelBuilder::Build() const
{
    STEPWG_ModelBuilderLocal::EntityAppender anAppender;
    AcceptRootEntity (anAppender);
    return anAppender.Model();
}

} // namespace internal
} // namespace velto
