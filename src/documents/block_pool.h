#pragma once

#include <cstddef>

// Memory for a C parser that builds a tree (Gumbo, HTML Tidy): every block it takes is
// remembered, so the whole tree goes at once with the pool, never by the parser's own walk over
// it, which recurses as deep as the tree and would overflow the stack on a hostile page; and a
// parse abandoned halfway leaks nothing. One thread at a time.
class BlockPool {
public:
    BlockPool() = default;
    BlockPool(const BlockPool &) = delete;
    BlockPool &operator=(const BlockPool &) = delete;
    ~BlockPool();

    // Null when memory runs out, as malloc.
    void *allocate(std::size_t size);
    void *reallocate(void *block, std::size_t size);
    void release(void *block);

private:
    struct alignas(std::max_align_t) Header {
        Header *previous;
        Header *next;
    };
    void link(Header *header);
    void unlink(Header *header);

    Header *m_first = nullptr;
};
