#ifndef _Base_NoAssignment_HeaderFile
#define _Base_NoAssignment_HeaderFile

namespace velto {
namespace internal {

//! Makes the derived classes non-assignable.
class Base_NoAssignment
{
protected:
    Base_NoAssignment() {}
    Base_NoAssignment (const Base_NoAssignment&) {}
    ~Base_NoAssignment() {}

private:
    Base_NoAssignment& operator= (const Base_NoAssignment&) = delete;
};

} // namespace internal
} // namespace velto

#endif
