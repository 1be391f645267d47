#ifndef _ModelCheck_Result_HeaderFile
#define _ModelCheck_Result_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_Macro.hxx>
#include <ModelCheck_ErrorCode.hxx>
#include <ModelCheck_ErrorLevel.hxx>
#include <ModelData_BaseObject.hxx>

#include <cstdint>
#include <list>
#include <memory>
#include <unordered_map>
#include <vector>

namespace velto {
namespace internal {

//! The records of the model checker: per object path the tags met, and per
//! level the paths recorded under each code, in recording order.
class VELTO_EXPORT ModelCheck_Result
{
public:
    //! The model objects a record is about.
    typedef std::list<ModelData_BaseObject, Base_Allocator<ModelData_BaseObject>> Key;

    //! Equal keys hold the same objects (identity), position by position.
    struct VELTO_EXPORT KeyHashEqual
    {
        size_t operator() (const Key& theKey) const;
        bool   operator() (const Key& theLeft, const Key& theRight) const;
    };

    //! The level in the upper 16 bits, the code in the lower 16.
    typedef uint32_t ErrorMask;

    typedef std::vector<Key> RecordList;

    void AddRecord (const Key& theKey, ModelCheck_ErrorCode theCode, ModelCheck_ErrorLevel theLevel);

    bool HasRecords (ModelCheck_ErrorLevel theLevel, ModelCheck_ErrorCode theCode) const;
    //! Requires HasRecords.
    const RecordList& Records (ModelCheck_ErrorLevel theLevel, ModelCheck_ErrorCode theCode) const;

    //! 0xF0 gives the sum of the four warning levels.
    int NumberOfErrors (ModelCheck_ErrorLevel theLevel) const;

    //! Slot 0 for Error (or no known bit), 1 to 4 for the lowest warning bit.
    static int Index (ModelCheck_ErrorLevel theLevel);

private:
    struct Slot
    {
        int32_t                                                                   myCount = 0;
        std::unique_ptr<std::unordered_map<ModelCheck_ErrorCode, RecordList>> myRecords;
    };

    std::unordered_map<Key, std::vector<ErrorMask>, KeyHashEqual, KeyHashEqual> myTags;
    Slot                                                                            mySlots[5];
};

} // namespace internal
} // namespace velto

#endif
