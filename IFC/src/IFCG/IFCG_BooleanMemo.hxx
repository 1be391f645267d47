#ifndef _IFCG_BooleanMemo_HeaderFile
#define _IFCG_BooleanMemo_HeaderFile

#include <Base_Macro.hxx>

#include <TopoDS_Shape.hxx>

#include <mutex>
#include <string>
#include <unordered_map>

namespace velto {
namespace internal {

//! The booleans of one file by their operands' content. A model of window
//! frames cuts the same tools from the same profiles in each frame's own
//! place: in one Tekla model three booleans of four repeat one made before.
//! The same operation of operands equal to the last bit gives the same
//! shape, so a repeat takes a copy of the first one's result. Drivers on
//! several threads may look up and store at once.
class VELTO_EXPORT IFCG_BooleanMemo
{
public:
    //! The exact content of the operation theOperator of theFirst and
    //! theSecond: their topology, flags, tolerances, places and geometry in
    //! the kernel's binary form. Empty where either cannot be written.
    static std::string Key (int theOperator, const TopoDS_Shape& theFirst, const TopoDS_Shape& theSecond);

    //! Whether a result is stored under theKey; then theIsDone as its
    //! operation answered and theResult a copy of its shape: its own
    //! topology on the stored geometry.
    bool Find (const std::string& theKey, bool& theIsDone, TopoDS_Shape& theResult) const;

    //! Keeps theResult (null where the operation failed) under theKey; the
    //! first one stored stays.
    void Store (const std::string& theKey, bool theIsDone, const TopoDS_Shape& theResult);

private:
    struct Entry
    {
        bool        IsDone = false;
        TopoDS_Shape Result; //!< null where the operation failed
    };

    std::unordered_map<std::string, Entry> myEntries;
    mutable std::mutex                     myMutex;
};

} // namespace internal
} // namespace velto

#endif
