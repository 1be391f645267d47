#include <STEPBase_Helper.hxx>

#include <Base_Helper.hxx>
#include <Base_Logger.hxx>
#include <P21RM_BaseDriver.hxx>
#include <STEPBase_KeywordRows.hxx>
#include <STEPSchema_BaseEntity.hxx>
#include <STEPSchema_ReferenceWalker.hxx>
#include <STEPWM_FileHeaderBuilder.hxx>

#include <unordered_map>
#include <vector>

#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>

namespace velto {
namespace internal {

namespace STEPBase_HelperLocal {

//! Tables live in function-local statics, so they exist whenever they are
//! first asked for, even from another library's static initialiser.
inline P21RM_DriverTable& Drivers()
{
    static P21RM_DriverTable THE_TABLE;
    return THE_TABLE;
}

inline P21RM_BaseParser::KeywordList& CombinedBases()
{
    static P21RM_BaseParser::KeywordList THE_LIST;
    return THE_LIST;
}

inline std::mutex& StartMutex()
{
    static std::mutex THE_MUTEX;
    return THE_MUTEX;
}

std::atomic<bool> THE_IS_STARTED { false };

typedef void (*StartUpHook)();

//! Constant-initialised: the slots are empty before any code runs.
std::atomic<StartUpHook> THE_HOOKS[STEPBase_StartUpStep_NbSteps] = {};

} // namespace STEPBase_HelperLocal

// =======================================================================
void STEPBase_Helper::InitStatic()
{
    if (STEPBase_HelperLocal::THE_IS_STARTED.load (std::memory_order_acquire)) {
        return;
    }
    std::lock_guard<std::mutex> aLock (STEPBase_HelperLocal::StartMutex());
    if (STEPBase_HelperLocal::THE_IS_STARTED.load (std::memory_order_acquire)) {
        return;
    }
    Base_Helper::InitStatic();
    P21RM_Parser<STEPBase_Model>::FillDrivers();
    P21RM_Parser<STEPBase_Model>::InitCombinedEntities();
    STEPWM_FileHeaderBuilder::InitStatic();
    for (const std::atomic<STEPBase_HelperLocal::StartUpHook>& aSlot : STEPBase_HelperLocal::THE_HOOKS) {
        if (const STEPBase_HelperLocal::StartUpHook aHook = aSlot.load (std::memory_order_acquire)) {
            aHook();
        }
    }
    STEPBase_HelperLocal::THE_IS_STARTED.store (true, std::memory_order_release);
}

// =======================================================================
void STEPBase_Helper::RegisterStartUp (STEPBase_StartUpStep theStep, void (*theHook)())
{
    if (theStep < 0 || theStep >= STEPBase_StartUpStep_NbSteps) {
        return;
    }
    std::lock_guard<std::mutex> aLock (STEPBase_HelperLocal::StartMutex());
    STEPBase_HelperLocal::THE_HOOKS[theStep].store (theHook, std::memory_order_release);
    if (theHook && STEPBase_HelperLocal::THE_IS_STARTED.load (std::memory_order_acquire)) {
        theHook();
    }
}

// =======================================================================
template <>
void P21RM_Parser<STEPBase_Model>::FillDrivers()
{
    P21RM_DriverTable& aTable = STEPBase_HelperLocal::Drivers();
    for (const STEPBase_KeywordRow* aRow = STEPBase_KeywordRows::Begin(); aRow != STEPBase_KeywordRows::End(); ++aRow) {
        Base_String::StringType aKey (aRow->Keyword);
        if (aTable.find (aKey) != aTable.end()) {
            continue; // rows of an earlier, interrupted start-up stay
        }
        std::unique_ptr<P21RM_BaseDriver> aDriver (aRow->NewDriver());
        aTable.insert (aKey, aDriver.release());
    }
}

// =======================================================================
template <>
const P21RM_DriverTable& P21RM_Parser<STEPBase_Model>::GetDrivers()
{
    return STEPBase_HelperLocal::Drivers();
}

// =======================================================================
template <>
void P21RM_Parser<STEPBase_Model>::InitCombinedEntities()
{
    // The bases follow the schema's combined types in the rows' order, where
    // B_SPLINE_CURVE comes before CURVE: the parser takes the first base
    // whose keyword a complex instance holds.
    P21RM_BaseParser::KeywordList& aList = STEPBase_HelperLocal::CombinedBases();
    if (!aList.empty()) {
        return;
    }
    static const char THE_PREFIX[] = "COMBINED_";
    for (const STEPBase_KeywordRow* aRow = STEPBase_KeywordRows::Begin(); aRow != STEPBase_KeywordRows::End(); ++aRow) {
        if (aRow->Kind == STEPBase_RowKind_Combined && std::strncmp (aRow->Keyword, THE_PREFIX, sizeof (THE_PREFIX) - 1) == 0) {
            aList.push_back (Base_String::StringType (aRow->Keyword + sizeof (THE_PREFIX) - 1));
        }
    }
}

// =======================================================================
template <>
const P21RM_BaseParser::KeywordList& P21RM_Parser<STEPBase_Model>::GetCombinedBases()
{
    return STEPBase_HelperLocal::CombinedBases();
}

namespace STEPBase_HelperLocal {

//! Collects the targets of one entity's references, in slot order.
class TargetList : public STEPSchema_ReferenceWalker
{
public:
    bool operator() (const P21Schema_BaseEntity& theTarget) override
    {
        myTargets.push_back (&theTarget);
        return false;
    }
    std::vector<const P21Schema_BaseEntity*> myTargets;
};

//! Cuts the slot at one position of the slot order.
class CutAt : public STEPSchema_ReferenceWalker
{
public:
    explicit CutAt (size_t thePosition) : myPosition (thePosition) {}
    bool operator() (const P21Schema_BaseEntity&) override { return myCount++ == myPosition; }

private:
    size_t myPosition;
    size_t myCount = 0;
};

enum Mark : uint8_t { Mark_OnPath = 1, Mark_Done = 2 };

struct Frame
{
    const P21Schema_BaseEntity*              Node;
    STEPSchema_BaseEntity*                   Entity;
    std::vector<const P21Schema_BaseEntity*> Targets;
    size_t                                   Next;
    size_t                                   Cut; //!< references of the entity cut so far
};

} // namespace STEPBase_HelperLocal

// =======================================================================
// A depth-first walk with its own stack, so no chain of references is too
// long for it: a reference to an entity still on the walk's path closes a
// cycle and is cut.
// =======================================================================
size_t STEPBase_Helper::CutCycles (const P21Base_Model& theModel)
{
    using namespace STEPBase_HelperLocal;
    std::unordered_map<const P21Schema_BaseEntity*, uint8_t> aMarks;
    aMarks.reserve (theModel.Size() * 2);
    std::vector<Frame> aStack;
    size_t aCut = 0;
    auto aPush = [&] (const P21Schema_BaseEntity* theEntity) {
        aMarks[theEntity] = Mark_OnPath;
        STEPSchema_BaseEntity* anEntity = dynamic_cast<STEPSchema_BaseEntity*> (const_cast<P21Schema_BaseEntity*> (theEntity));
        TargetList aList;
        if (anEntity) {
            anEntity->WalkReferences (aList);
        }
        aStack.push_back (Frame { theEntity, anEntity, std::move (aList.myTargets), 0, 0 });
    };
    for (const P21Base_Model::Entry& anEntry : theModel.Entries()) {
        if (!anEntry.Entity || aMarks.count (anEntry.Entity.get()) != 0) {
            continue;
        }
        aPush (anEntry.Entity.get());
        while (!aStack.empty()) {
            Frame& aTop = aStack.back();
            if (aTop.Next == aTop.Targets.size()) {
                aMarks[aTop.Node] = Mark_Done;
                aStack.pop_back();
                continue;
            }
            const size_t aPosition = aTop.Next++;
            const P21Schema_BaseEntity* aTarget = aTop.Targets[aPosition];
            const auto aMark = aMarks.find (aTarget);
            if (aMark == aMarks.end()) {
                aPush (aTarget);
            } else if (aMark->second == Mark_OnPath) {
                const uint64_t aNumber = theModel.FindNumber (aTop.Entity);
                VELTO_LOG_WARNING ("Entity #" << aNumber << " closes a cycle of references; the reference to #"
                                   << theModel.FindNumber (aTarget) << " is dropped");
                // A cut slot is empty and no longer shown to walkers: the
                // positions after it move down by one.
                CutAt aCutter (aPosition - aTop.Cut);
                aTop.Entity->WalkReferences (aCutter);
                ++aTop.Cut;
                ++aCut;
            }
        }
    }
    return aCut;
}

} // namespace internal
} // namespace velto
