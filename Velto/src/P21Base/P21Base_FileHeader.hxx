/*
 * Owns the entities of a file header and hands them out by reference, for editing or, through a
 * const header, for reading only.
 */
#ifndef _P21Base_FileHeader_HeaderFile
#define _P21Base_FileHeader_HeaderFile

#include <P21Schema_FileDescription.hxx>
#include <P21Schema_FileName.hxx>
#include <P21Schema_FileSchema.hxx>

#include <memory>

namespace velto {
namespace internal {

//! The three entities of a HEADER section; a new header has all three,
//! empty.
class VELTO_EXPORT P21Base_FileHeader
{
public:
    P21Base_FileHeader();
    ~P21Base_FileHeader();

    P21Schema_FileDescription& Description() { return *myDescription; }
    P21Schema_FileName&        Name()        { return *myName; }
    P21Schema_FileSchema&      Schema()      { return *mySchema; }

    const P21Schema_FileDescription& Description() const { return *myDescription; }
    const P21Schema_FileName&        Name()        const { return *myName; }
    const P21Schema_FileSchema&      Schema()      const { return *mySchema; }

private:
    // Set once in the constructor and never replaced, so references from the accessors hold as
    // long as the header lives. The unique pointers also make the header non-copyable.
    std::unique_ptr<P21Schema_FileDescription> myDescription;
    std::unique_ptr<P21Schema_FileName>        myName;
    std::unique_ptr<P21Schema_FileSchema>      mySchema;
};

} // namespace internal
} // namespace velto

#endif
