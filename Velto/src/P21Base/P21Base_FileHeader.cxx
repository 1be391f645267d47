/*
 * Allocates all three header entities at construction, which lets the accessors dereference them
 * without a null check.
 */
#include <P21Base_FileHeader.hxx>

namespace velto {
namespace internal {

P21Base_FileHeader::P21Base_FileHeader()
: myDescription (new P21Schema_FileDescription()),
  myName (new P21Schema_FileName()),
  mySchema (new P21Schema_FileSchema())
{
}

P21Base_FileHeader::~P21Base_FileHeader() = default;

} // namespace internal
} // namespace velto
