#pragma once

#include <QPointer>

#include <functional>
#include <vector>

// An indexed array of controls sharing one handler, as the window designs have them
// (Label1(0), Label1(1), ...). Element 0 is designed; further elements are copies of it
// (T::copy(): same look, position and size, hidden) and can be discarded again. Elements
// carry their index in the "index" property so tests and screenshots can find them.
template <class T> class ControlArray
{
public:
    // Runs for every element, present and future: where a window connects its handlers.
    using Binder = std::function<void(T *element, int index)>;

    void setBinder(Binder binder)
    {
        m_binder = std::move(binder);
        for (int i = 0; i < int(m_elements.size()); ++i)
            if (m_elements[i])
                m_binder(m_elements[i], i);
    }

    // Takes a designed element (0, or a designed member of a fixed array).
    void add(int index, T *element)
    {
        if (int(m_elements.size()) <= index)
            m_elements.resize(index + 1);
        m_elements[index] = element;
        element->setProperty("index", index);
        if (m_binder)
            m_binder(element, index);
    }

    // A new element as a copy of element 0; null when element 0 is missing or index is taken.
    T *Load(int index)
    {
        if (index <= 0 || !at(0) || at(index))
            return nullptr;
        T *element = at(0)->copy();
        add(index, element);
        return element;
    }

    // Discards element index (never element 0).
    void Unload(int index)
    {
        if (index <= 0 || !at(index))
            return;
        delete m_elements[index].data();
        m_elements[index] = nullptr;
        while (!m_elements.empty() && !m_elements.back())
            m_elements.pop_back();
    }

    T *at(int index) const
    {
        if (index < 0 || index >= int(m_elements.size()))
            return nullptr;
        return m_elements[index];
    }
    T *operator()(int index) const { return at(index); }

    // One past the highest index in use.
    int size() const { return int(m_elements.size()); }

private:
    std::vector<QPointer<T>> m_elements;
    Binder m_binder;
};
