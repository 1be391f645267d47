#ifndef _P21Schema_FileDescription_HeaderFile
#define _P21Schema_FileDescription_HeaderFile

#include <Base_String.hxx>

#include <vector>

namespace velto {
namespace internal {

//! FILE_DESCRIPTION of the HEADER section. Texts are held as they are
//! written between the apostrophes.
class P21Schema_FileDescription
{
public:
    typedef Base_String::StringType                                  Text;
    typedef std::vector<Text, Base_Allocator<Text> >                 TextList;

    TextList description;
    Text     implementation_level;
};

} // namespace internal
} // namespace velto

#endif
