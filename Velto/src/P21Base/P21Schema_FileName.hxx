#ifndef _P21Schema_FileName_HeaderFile
#define _P21Schema_FileName_HeaderFile

#include <Base_String.hxx>

#include <vector>

namespace velto {
namespace internal {

//! FILE_NAME of the HEADER section. Texts are held as they are written
//! between the apostrophes.
class P21Schema_FileName
{
public:
    typedef Base_String::StringType                  Text;
    typedef std::vector<Text, Base_Allocator<Text> > TextList;

    Text     name;
    Text     time_stamp;
    TextList author;
    TextList organization;
    Text     preprocessor_version;
    Text     originating_system;
    Text     authorization;
};

} // namespace internal
} // namespace velto

#endif
