#ifndef _P21Schema_FileSchema_HeaderFile
#define _P21Schema_FileSchema_HeaderFile

#include <Base_String.hxx>

#include <vector>

namespace velto {
namespace internal {

//! FILE_SCHEMA of the HEADER section.
class P21Schema_FileSchema
{
public:
    typedef Base_String::StringType                  Text;
    typedef std::vector<Text, Base_Allocator<Text> > TextList;

    TextList schema_identifiers;
};

} // namespace internal
} // namespace velto

#endif
