#include <Base_HandledObject.hxx>

namespace velto {
namespace internal {

Base_HandledObject::~Base_HandledObject()
{}

void Base_HandledObject::Delete()
{
    delete this;
}

} // namespace internal
} // namespace velto
