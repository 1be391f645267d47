#ifndef _Base_KernelMeshChild_HeaderFile
#define _Base_KernelMeshChild_HeaderFile

#include <Base_Macro.hxx>
#include <Base_ProgressStatus.hxx>

#include <TopoDS_Shape.hxx>

#include <functional>
#include <string>

namespace velto {
namespace internal {

//! Runs a mesher of the kernel over a shape in a child process and sets
//! what it made in the shape here. The kernel's mesher cannot be stopped:
//! its wire checks run for minutes and take gigabytes on damaged faces,
//! and look at no cancellation. A child can be killed: past its time, on
//! cancellation, or when it outgrows the memory it is given.
//!
//! The child runs exactly the call given, then sends back each face's
//! triangulation and each edge's polygons that the call made or replaced,
//! their numbers as they are (doubles bit for bit), so that the shape ends
//! as it would have had the call run here. The child touches nothing but
//! the shape: no logging, no threads, no locks of this process.
//!
//! Where processes cannot be forked the call runs here, unbounded.
class VELTO_EXPORT Base_KernelMeshChild
{
public:
    enum Outcome
    {
        Done,       //!< the call ended; its result is set in the shape
        Canceled,   //!< the status was cancelled: the child was killed
        OverBudget, //!< the child ran past its time and was killed
        Failed      //!< the child died or could not send its result
    };

    //! theShape is the one the call meshes.
    explicit Base_KernelMeshChild (const TopoDS_Shape& theShape);

    //! Runs theCall over the shape in a child for at most theSeconds,
    //! looking at theStatus's cancellation every 50 ms. The shape is left
    //! as it was unless Done.
    Outcome Run (const std::function<void (const TopoDS_Shape&)>& theCall, const Base_ProgressStatus& theStatus, double theSeconds);

    //! Why the last run failed, in words for a message.
    const std::string& Failure() const { return myFailure; }

private:
    TopoDS_Shape myShape;
    std::string  myFailure;
};

} // namespace internal
} // namespace velto

#endif
