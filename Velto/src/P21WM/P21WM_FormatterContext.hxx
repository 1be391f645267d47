#ifndef _P21WM_FormatterContext_HeaderFile
#define _P21WM_FormatterContext_HeaderFile

#include <Base_Macro.hxx>

#include <atomic>
#include <cstddef>

namespace velto {
namespace internal {

class P21Base_Model;
class P21WM_DriverApplier;

//! What a write driver needs besides the entity: the model (references are
//! written as the numbers it holds) and the driver applier (typed values in
//! selects are written by their class). Shared by all threads; the one thing
//! writing changes in it is the count of dangling references.
class P21WM_FormatterContext
{
public:
    //! theIsRoundTripReals: reals are written in the shortest text that
    //! reads back as the same double, not rounded to a fixed count of digits.
    P21WM_FormatterContext (const P21Base_Model* theModel, const P21WM_DriverApplier* theApplier,
                            bool theIsRoundTripReals = false)
    : myModel (theModel), myApplier (theApplier), myNbDangling (0), myIsRoundTripReals (theIsRoundTripReals) {}

    P21WM_FormatterContext (const P21WM_FormatterContext&) = delete;
    P21WM_FormatterContext& operator= (const P21WM_FormatterContext&) = delete;

    const P21Base_Model*       Model()   const { return myModel; }
    const P21WM_DriverApplier* Applier() const { return myApplier; }
    bool                       IsRoundTripReals() const { return myIsRoundTripReals; }

    //! Counts a reference to an entity that the model does not number: the
    //! text written for it names no record of the file.
    void NoteDangling() const { myNbDangling.fetch_add (1, std::memory_order_relaxed); }

    //! The references counted so far.
    size_t NbDangling() const { return myNbDangling.load (std::memory_order_relaxed); }

private:
    const P21Base_Model*        myModel;
    const P21WM_DriverApplier*  myApplier;
    mutable std::atomic<size_t> myNbDangling;
    bool                        myIsRoundTripReals;
};

} // namespace internal
} // namespace velto

#endif
