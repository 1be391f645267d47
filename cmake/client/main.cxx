#include <Base_Allocator.hxx>

#include <cstdio>
#include <vector>

int main()
{
    std::vector<int, velto::Base_Allocator<int>> aVec (1000, 7);
    std::printf ("velto client ok %d\n", aVec[999]);
    return aVec[999] == 7 ? 0 : 1;
}
