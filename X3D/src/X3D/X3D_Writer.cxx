/*
 * Passes the public writer's option calls on to the private writer. The static casts rely on the
 * constructor, which hands the base class an X3D_Writer_Private.
 */
#include <X3D_Writer.hxx>

#include <X3D_Writer_Private.hxx>

namespace velto {

X3D_Writer::X3D_Writer()
: Base_Writer (new internal::X3D_Writer_Private())
{}

const X3D_WriterParameters& X3D_Writer::Parameters() const
{
    return static_cast<const internal::X3D_Writer_Private&> (*Private()).Parameters();
}

X3D_WriterParameters& X3D_Writer::Parameters()
{
    return static_cast<internal::X3D_Writer_Private&> (*Private()).Parameters();
}

bool X3D_Writer::SaveViewpoint() const
{
    return Parameters().SaveViewpoint();
}

bool& X3D_Writer::SaveViewpoint()
{
    return Parameters().SaveViewpoint();
}

} // namespace velto
