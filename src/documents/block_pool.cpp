/*
 * Keeps every live block on a doubly linked list through a header placed just before the bytes
 * handed out. Callers see only the address after the header, and stepping back one header finds it
 * again.
 */
#include "documents/block_pool.h"

#include <cstdlib>

BlockPool::~BlockPool()
{
    while (m_first) {
        Header *next = m_first->next;
        std::free(m_first);
        m_first = next;
    }
}

void *BlockPool::allocate(std::size_t size)
{
    auto *header = static_cast<Header *>(std::malloc(sizeof(Header) + size));
    if (!header)
        return nullptr;
    link(header);
    return header + 1;
}

void *BlockPool::reallocate(void *block, std::size_t size)
{
    if (!block)
        return allocate(size);
    Header *header = static_cast<Header *>(block) - 1;
    // Unlinked first, as realloc may move the header and leave its neighbours pointing at freed
    // memory.
    unlink(header);
    auto *moved = static_cast<Header *>(std::realloc(header, sizeof(Header) + size));
    if (!moved) {
        // A failed realloc leaves the old block valid, so it returns to the list.
        link(header);
        return nullptr;
    }
    link(moved);
    return moved + 1;
}

void BlockPool::release(void *block)
{
    if (!block)
        return;
    Header *header = static_cast<Header *>(block) - 1;
    unlink(header);
    std::free(header);
}

void BlockPool::link(Header *header)
{
    header->previous = nullptr;
    header->next = m_first;
    if (m_first)
        m_first->previous = header;
    m_first = header;
}

void BlockPool::unlink(Header *header)
{
    if (header->previous)
        header->previous->next = header->next;
    else
        m_first = header->next;
    if (header->next)
        header->next->previous = header->previous;
}
