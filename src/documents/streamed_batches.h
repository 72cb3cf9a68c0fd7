#pragma once

#include <QElapsedTimer>
#include <QList>
#include <QMetaObject>
#include <QPointer>

#include <algorithm>
#include <atomic>
#include <functional>
#include <limits>
#include <utility>

// What a worker finds, gathered for the window's thread in batches: the first at once, so the
// first row shows without delay, then one whenever `milliseconds` have passed since the last or
// the batch weighs `mostWeight` (an item weighs 1, or what the caller says: the changes a file
// holds). The worker calls `flush` once it is done, for what is left.
template <typename Item>
class StreamedBatches {
public:
    using Send = std::function<void(QList<Item> &&batch)>;

    StreamedBatches(int milliseconds, qsizetype mostWeight, Send send)
        : m_milliseconds(milliseconds), m_mostWeight(mostWeight), m_send(std::move(send))
    {
        m_sinceSent.start();
    }

    void add(Item &&item, qsizetype weight = 1)
    {
        m_pending.append(std::move(item));
        m_weight += weight;
        sendIfDue();
    }
    void add(const QList<Item> &items)
    {
        m_pending.append(items);
        m_weight += items.size();
        sendIfDue();
    }

    // Sends what waits, if anything does.
    void flush()
    {
        if (!m_pending.isEmpty()) {
            m_send(std::exchange(m_pending, {}));
            m_sentAny = true;
        }
        m_weight = 0;
        m_sinceSent.restart();
    }

private:
    void sendIfDue()
    {
        if (!m_sentAny || m_weight >= m_mostWeight || m_sinceSent.elapsed() >= m_milliseconds)
            flush();
    }

    int m_milliseconds;
    qsizetype m_mostWeight;
    Send m_send;
    QList<Item> m_pending;
    qsizetype m_weight = 0;
    bool m_sentAny = false;
    QElapsedTimer m_sinceSent;
};

// The most a worker's search may find before it stops, so a site of a million matches cannot
// fill the memory with rows no one reads.
class FoundCap {
public:
    explicit FoundCap(int most) : m_most(most) {}

    // Of `offered` more found, how many still fit; once the cap is reached, `stop` is set.
    qsizetype take(qsizetype offered, std::atomic_bool &stop)
    {
        const qsizetype taken = std::min<qsizetype>(m_most - m_found, offered);
        m_found += int(taken);
        if (m_found >= m_most) {
            m_full = true;
            stop = true;
        }
        return taken;
    }
    // The cap was reached: the search stopped there, not at the user's word.
    bool full() const { return m_full; }

private:
    int m_most;
    int m_found = 0;
    bool m_full = false;
};

// No bound on a batch's weight: only the time sends.
inline constexpr qsizetype kAnyWeight = std::numeric_limits<qsizetype>::max();

// From a worker: runs `call` with `receiver` on the receiver's thread, unless it is gone by then.
template <typename Receiver, typename Call>
void postTo(const QPointer<Receiver> &receiver, Call call)
{
    if (receiver)
        QMetaObject::invokeMethod(receiver, [receiver, call = std::move(call)]() mutable {
            if (receiver)
                call(*receiver);
        });
}
