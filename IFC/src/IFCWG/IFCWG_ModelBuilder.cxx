#include <IFCWG_ModelBuilder.hxx>

#include <IFC4Base_GenericEntityVisitor.hxx>
#include <IFC4Base_UniqueEntityVisitor.hxx>
#include <IFCBase_Model.hxx>
#include <IFCModelWG_Helper.hxx>

#include <algorithm>
#include <unordered_set>

namespace velto {
namespace internal {

namespace {

//! Numbers every entity of a walk once, when its root-most class level is
//! left: so what that level refers to comes first. Typed values are written
//! inline by the formatter and get no number.
class IFCWG_EntityAppender : public IFC4Base_GenericEntityVisitor<IFCWG_EntityAppender>, public IFC4Base_UniqueEntityVisitor
{
public:
    explicit IFCWG_EntityAppender (const std::shared_ptr<IFCBase_Model>& theModel) : myModel (theModel) {}

    template <typename T>
    bool Enter (T& theEntity, IFC4Base_EntityKind theKind)
    {
        return theKind == IFC4Base_EntityKind_Value || !IsVisited (theEntity);
    }

    template <typename T>
    void Leave (T& theEntity, IFC4Base_EntityKind theKind)
    {
        if (theKind != IFC4Base_EntityKind_Value && RecordAsVisited (theEntity)) {
            myModel->Insert (myModel->Size() + 1, P21Schema_EntityPtr (&theEntity));
        }
    }

private:
    std::shared_ptr<IFCBase_Model> myModel;
};

} // namespace

IFCWG_ModelBuilder::IFCWG_ModelBuilder (const Base_UTF16String& theName) : myName (theName)
{}

IFCWG_ModelBuilder::~IFCWG_ModelBuilder() = default;

void IFCWG_ModelBuilder::AddRoot (const EntityPtr& theEntity)
{
    if (theEntity) {
        myRoots.push_back (theEntity);
    }
}

void IFCWG_ModelBuilder::RemoveRoot (const EntityPtr& theEntity)
{
    myRoots.erase (std::remove (myRoots.begin(), myRoots.end(), theEntity), myRoots.end());
}

std::shared_ptr<IFCBase_Model> IFCWG_ModelBuilder::Build (bool theIsDeterministic) const
{
    std::shared_ptr<IFCBase_Model> aModel = std::make_shared<IFCBase_Model>();
    {
        IFCWG_EntityAppender anAppender (aModel);
        for (const EntityPtr& aRoot : myRoots) {
            aRoot->Accept (anAppender, true);
        }
    }
    // One id per IfcRoot in one pass over the model: a walk below every
    // entity would reach shared ones again and again.
    std::unordered_set<std::string> aGiven;
    aGiven.reserve (aModel->Size());
    for (const P21Base_Model::Entry& anEntry : *aModel) {
        IFC4Schema_IfcRoot* aRoot = dynamic_cast<IFC4Schema_IfcRoot*> (anEntry.Entity.get());
        if (!aRoot) {
            continue;
        }
        std::string anId;
        unsigned    anAttempt = 0;
        do {
            anId = theIsDeterministic ? IFCModelWG_Helper::CreateGUID (anEntry.Number, anAttempt++) : IFCModelWG_Helper::CreateGUID();
        } while (!aGiven.insert (anId).second);
        aRoot->GlobalId = IFC4Schema_String (anId.c_str());
    }
    return aModel;
}

} // namespace internal
} // namespace velto
